"$TESSARY" < requests.txt
