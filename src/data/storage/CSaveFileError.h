#pragma once
// The one error of the file layer: a file that cannot be read, written or renamed, or a
// save file whose text is not Base64. It reaches the caller of the load or save; the file
// on disk is left as it was.
#include <stdexcept>
#include <string>

class CSaveFileError : public std::runtime_error {
public:
    explicit CSaveFileError(const std::string& a_oMsg) : std::runtime_error(a_oMsg) {}
};

// A file refused for its size before it was read whole.
class CSaveFileTooLargeError : public CSaveFileError {
public:
    explicit CSaveFileTooLargeError(const std::string& a_oMsg) : CSaveFileError(a_oMsg) {}
};
