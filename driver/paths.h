#ifndef TESSARY_DRIVER_PATHS_H
#define TESSARY_DRIVER_PATHS_H

// Path and file helpers. "/" is the directory separator here.

#include <string>

int isDirectory(const char* path);
int fileExists(const char* path);
int isRegularFile(const char* path);
long long fileSize(const char* path);

// Position of the first occurrence of pattern in text, or null.
const char* findSubstring(const char* text, const char* pattern);

// Expands "$NAME" pieces from the environment. False when a variable is unset.
bool expandVariables(const std::string& text, std::string& result);
std::string expandVariablesToText(const std::string& text);

std::string currentDirectory();
// The absolute name of a directory, or the empty text; the current directory
// is left as it is.
std::string absolutePath(const std::string& path);

std::string baseName(const std::string& path);
std::string dirName(const std::string& path);

// The first "<dir>/<name>" along a ":"-separated list that is a regular file.
std::string searchPath(const std::string& name, const char* directories);
std::string findInExecutablePath(const std::string& name);

std::string upperCaseCopy(const std::string& text);
std::string lowerCaseCopy(const std::string& text);
char* toUpperInPlace(char* text);
char* toLowerInPlace(char* text);

#endif
