// Scoped change of the working folder for tests whose windows load their
// pictures from the current folder.
#pragma once

#include <filesystem>

// Runs in `dir` while it lives, and goes back to where it was afterwards.
class CurrentDir {
  public:
    explicit CurrentDir(const std::filesystem::path& dir)
        : saved_(std::filesystem::current_path()) {
        std::filesystem::current_path(dir);
    }
    ~CurrentDir() { std::filesystem::current_path(saved_); }
    CurrentDir(const CurrentDir&) = delete;
    CurrentDir& operator=(const CurrentDir&) = delete;

  private:
    std::filesystem::path saved_;
};
