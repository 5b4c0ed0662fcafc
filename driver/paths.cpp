#include "driver/paths.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "driver/platform.h"

int isDirectory(const char* path) { return fileStatus(path).isDirectory ? 1 : 0; }
int fileExists(const char* path) { return fileStatus(path).exists ? 1 : 0; }
int isRegularFile(const char* path) { return fileStatus(path).isRegular ? 1 : 0; }
long long fileSize(const char* path) {
  VFileStatus st = fileStatus(path);
  return st.exists ? st.size : -1;
}

const char* findSubstring(const char* text, const char* pattern) {
  if (!text || !pattern) return nullptr;
  for (const char* start = text;; ++start) {
    const char* t = start;
    const char* p = pattern;
    while (*p && *t == *p) {
      ++t;
      ++p;
    }
    if (!*p) return start;
    if (!*start) return nullptr;
  }
}

bool expandVariables(const std::string& text, std::string& result) {
  result.clear();
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '$') {
      result += text[i++];
      continue;
    }
    size_t end = text.find('/', i + 1);
    std::string name = text.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
    const char* value = getenv(name.c_str());
    if (!value) return false;
    result += value;
    if (end == std::string::npos) break;
    result += '/';
    i = end + 1;
  }
  return true;
}

std::string expandVariablesToText(const std::string& text) {
  std::string out;
  return expandVariables(text, out) ? out : std::string();
}

std::string currentDirectory() { return currentWorkingDirectory(); }

std::string absolutePath(const std::string& path) {
  if (path.empty() || path == ".") return currentDirectory();
  std::string expanded;
  if (!expandVariables(path, expanded) || expanded.empty()) return std::string();
  char* resolved = realpath(expanded.c_str(), nullptr);
  if (!resolved) return std::string();
  std::string out(resolved);
  free(resolved);
  return isDirectory(out.c_str()) ? out : std::string();
}

std::string baseName(const std::string& path) {
  size_t p = path.rfind('/');
  return p == std::string::npos ? path : path.substr(p + 1);
}

std::string dirName(const std::string& path) {
  size_t p = path.rfind('/');
  return p == std::string::npos ? std::string() : path.substr(0, p);
}

std::string searchPath(const std::string& name, const char* directories) {
  if (name.find('/') != std::string::npos) return name;
  std::string list = directories ? directories : ".";
  size_t pos = 0;
  for (;;) {
    size_t colon = list.find(':', pos);
    std::string piece = list.substr(pos, colon == std::string::npos ? std::string::npos : colon - pos);
    if (piece.empty()) piece = ".";
    std::string candidate = piece + "/" + name;
    if (isRegularFile(candidate.c_str())) return candidate;
    if (colon == std::string::npos) break;
    pos = colon + 1;
  }
  return std::string();
}

std::string findInExecutablePath(const std::string& name) {
  std::string found = searchPath(name, getenv("PATH"));
  if (found.empty()) return found;
  return dirName(found);
}

std::string upperCaseCopy(const std::string& text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string lowerCaseCopy(const std::string& text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
  return out;
}

char* toUpperInPlace(char* text) {
  for (char* p = text; *p; ++p) *p = static_cast<char>(toupper(static_cast<unsigned char>(*p)));
  return text;
}

char* toLowerInPlace(char* text) {
  for (char* p = text; *p; ++p) *p = static_cast<char>(tolower(static_cast<unsigned char>(*p)));
  return text;
}
