/*
 * Gives a test its own folder on disk, with helpers that take paths relative to it. The
 * constructor makes the folder, the helpers go through operator/ to reach below it, and the
 * destructor clears it away.
 */
#pragma once
// A fresh folder under the system temp folder, removed with everything in it afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class TempFolder {
 public:
  TempFolder() {
    const std::string pattern = (std::filesystem::temp_directory_path() / "glimmer-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the six X's, so it needs a buffer it may change.
    std::string buffer = pattern;
    if (!mkdtemp(buffer.data())) ADD_FAILURE() << "mkdtemp failed";
    path_ = buffer;
  }
  ~TempFolder() {
    // With an error code a failed removal does not throw, which in a destructor would end the
    // program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would delete the folder while the other object still used it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder, without a trailing "/".
  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& relative) const { return path_ + "/" + relative; }

  // Writes a file below the folder, creating its folders.
  void Write(const std::string& relative, const std::string& bytes) const {
    const std::filesystem::path file = *this / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }
  void MakeFolder(const std::string& relative) const { std::filesystem::create_directories(*this / relative); }
  std::string Read(const std::string& relative) const {
    // A file that cannot be opened reads as empty text; Exists tells the two apart.
    std::ifstream in(*this / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool Exists(const std::string& relative) const { return std::filesystem::exists(*this / relative); }

 private:
  std::string path_;
};
