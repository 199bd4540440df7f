#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "canvas.h"

// Small copies of every generated picture, laid out with their names on one overview picture.
class ContactSheet {
 public:
  void add(const Canvas& picture, const std::string& name);
  void write(const std::string& path);

 private:
  struct Entry {
    std::string name;
    std::unique_ptr<Canvas> thumb;
  };
  std::mutex mutex_;
  std::vector<Entry> entries_;
};
