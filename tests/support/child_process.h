#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/temporary_folder.h"

/// Another program, which is killed if it outlives this object. Its output goes to files that can be read at any time.
class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& command, const std::string& input = {});
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    void Signal(int signal) const;
    bool HasEnded() const;
    /// Its exit status; -1 if a signal ended it, or if it does not end.
    int Wait();
    std::string Output() const;
    std::string Errors() const;

private:
    TemporaryFolder _files;
    int _pid = 0;
};

/// Polls until another process has made a condition true. The limit is only there to end a test that has failed.
bool Eventually(const std::function<bool()>& condition);

std::string ReadWholeFile(const std::filesystem::path& file);
