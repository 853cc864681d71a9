#pragma once
// The file functions every save goes through: whole-file reads and writes, the Base64 text
// layer of the save files, directory creation and timestamped backups.
//
// Writes of whole files (WriteBytes, WriteString, the two WriteSecurity operations and
// CopyFile) never leave a half-written file: the bytes go to a temporary file beside the
// target, are flushed to the device, and the temporary file is renamed over the target.
// A failed write leaves the previous file as it was. GetWriteStream is the exception: it
// hands out a stream on the target itself for callers that write piecemeal.
//
// Every operation sees a file as the game last asked it to be: reads take the text of a
// write still waiting in the save queue (CSaveQueue), and other writes of that file wait
// for it first.
//
// Texts are UTF-8 bytes as stored. "No file" means no regular file at the path. A symbolic
// link at the path is never followed: a read refuses it (CSaveFileError), a whole-file write
// replaces the link itself. Failures of the file system throw CSaveFileError.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Func {

// Whole file as text; empty when there is no file.
std::string ReadString(const std::filesystem::path& a_oFilepath);
// Whole file; no bytes when there is no file.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& a_oFilepath);
// A stream opened for reading, or none when there is no file.
std::unique_ptr<std::ifstream> GetReadStream(const std::filesystem::path& a_oFilepath);
// The file's lines, split at "\r\n", "\n" or "\r"; a final line break ends the last
// line rather than starting an empty one. No lines when there is no file.
std::vector<std::string> ReadStringLines(const std::filesystem::path& a_oFilepath);
// The Base64 decoding of the file's text (a leading UTF-8 byte-order mark is not part
// of the text); none when there is no file. Text that is not Base64 throws CSaveFileError;
// a file of more than a_nMaxSize bytes throws CSaveFileTooLargeError before it is read.
std::optional<std::vector<std::uint8_t>>
ReadSecurityBytes(const std::filesystem::path& a_oFilepath,
                  std::size_t a_nMaxSize = std::numeric_limits<std::size_t>::max());
// The file's text; none when there is no file. A file of more than a_nMaxSize bytes throws
// CSaveFileTooLargeError before it is read.
std::optional<std::string> ReadStringUpTo(const std::filesystem::path& a_oFilepath, std::size_t a_nMaxSize);
// ReadSecurityBytes as text; empty when there is no file.
std::string ReadSecurityString(const std::filesystem::path& a_oFilepath);
// True when the two files hold the same text (a missing file reads as empty text).
bool IsEqualsFile(const std::filesystem::path& a_oFilepathA, const std::filesystem::path& a_oFilepathB);

// Prepares a write of the path (creates its directory when asked; keeps a timestamped
// copy of an existing file when asked, see FuncBackup) and returns a stream that writes the
// file from its start, creating it or cutting it to zero length.
std::unique_ptr<std::ofstream> GetWriteStream(const std::filesystem::path& a_oFilepath,
                                              bool a_bIsAutoCreateDirectory, bool a_bIsAutoBackup,
                                              std::string_view a_oBackupDirectoryName);
// Writes the bytes as they are, replacing the file as a whole.
void WriteBytes(const std::filesystem::path& a_oFilepath, std::span<const std::uint8_t> a_oBytes,
                bool a_bIsAutoCreateDirectory, bool a_bIsAutoBackup, std::string_view a_oBackupDirectoryName);
void WriteString(const std::filesystem::path& a_oFilepath, std::string_view a_oText,
                 bool a_bIsAutoCreateDirectory, bool a_bIsAutoBackup,
                 std::string_view a_oBackupDirectoryName);
// Writes the Base64 text of the bytes (one line, no line break).
void WriteSecurityBytes(const std::filesystem::path& a_oFilepath, std::span<const std::uint8_t> a_oBytes,
                        bool a_bIsAutoCreateDirectory, bool a_bIsAutoBackup,
                        std::string_view a_oBackupDirectoryName);
// WriteSecurityBytes with the directory created and no backup, written through the save
// queue (see CSaveQueue): in the background where there are threads, else at once.
void WriteSecurityBytesQueued(const std::filesystem::path& a_oFilepath,
                              std::span<const std::uint8_t> a_oBytes);
void WriteSecurityString(const std::filesystem::path& a_oFilepath, std::string_view a_oText,
                         bool a_bIsAutoCreateDirectory, bool a_bIsAutoBackup,
                         std::string_view a_oBackupDirectoryName);

// Creates the directory with all missing parents when it does not exist; returns it.
std::filesystem::path CreateDirectory(const std::filesystem::path& a_oDirectoryPath);
// Copies the file whole (directory created, no backup). Does nothing when the source
// is missing, or when the destination exists and a_bIsOverwrite is false.
void CopyFile(const std::filesystem::path& a_oSrcFilepath, const std::filesystem::path& a_oDestFilepath,
              bool a_bIsOverwrite);
// Copies line by line, leaving out every line that contains a_oIgnoreText; each kept
// line ends with "\n". Same conditions as the whole-file copy.
void CopyFile(const std::filesystem::path& a_oSrcFilepath, const std::filesystem::path& a_oDestFilepath,
              std::string_view a_oIgnoreText, bool a_bIsOverwrite);
// Copies line by line, replacing a_oSearchText by a_oReplaceText in each non-empty line
// until it no longer occurs (at most 32767 passes; one pass when the replacement holds
// the search text, which repeating would only grow); each line ends with "\n".
void CopyFile(const std::filesystem::path& a_oSrcFilepath, const std::filesystem::path& a_oDestFilepath,
              std::string_view a_oSearchText, std::string_view a_oReplaceText, bool a_bIsOverwrite);
// Copies every file and, recursively, every subdirectory. When overwriting, or when the
// destination does not exist, the destination is deleted and recreated first. Does
// nothing when the source is not a directory.
void CopyDirectory(const std::filesystem::path& a_oSrcPath, const std::filesystem::path& a_oDestPath,
                   bool a_bIsOverwrite);
// Deletes the directory when it exists; without a_bIsRecursive it must be empty.
void RemoveDirectory(const std::filesystem::path& a_oDirectoryPath, bool a_bIsRecursive);

// The backup name of a file name at a time stamp (see FuncBackup): every occurrence of the
// name without its extension is replaced by "{0} ({1})" filled with that name and the stamp.
std::string GetBackupFilename(const std::string& a_oFilename, const std::string& a_oTimeStamp);

// True when a regular file exists at the path, or a write of it waits in the save queue.
bool IsExistsFile(const std::filesystem::path& a_oFilepath);
} // namespace Func
