/*
 * Starts a program with its standard streams tied to files in a temporary folder, so it never
 * blocks on a full pipe and its output can be read while it runs. The process id is nonzero from a
 * successful start until Wait has collected the exit status, and the other methods take zero to
 * mean that the child is gone.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

using namespace std::chrono_literals;

ChildProcess::ChildProcess(const std::vector<std::string>& command, const std::string& input) {
    // The unnamed stream closes at the end of this statement, so the input is complete before the
    // child opens it.
    std::ofstream(_files / "in") << input;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, (_files / "in").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (_files / "out").c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (_files / "err").c_str(), O_WRONLY | O_CREAT, 0600);

    // A test that a shell runs in the background ignores SIGINT, and the child would inherit that.
    posix_spawnattr_t attributes;
    sigset_t allSignals;
    sigfillset(&allSignals);
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigdefault(&attributes, &allSignals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    std::vector<char*> arguments;
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    const int error = posix_spawnp(&_pid, arguments[0], &files, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    // posix_spawnp returns its error instead of setting errno. After this throw the destructor
    // does not run, but the folder member is still destroyed.
    if (error) throw std::system_error(error, std::generic_category(), command[0]);
}

ChildProcess::~ChildProcess() {
    // Once the child is collected, the system may give its number to another process, which must
    // not get the signal.
    if (!_pid) return;
    Signal(SIGTERM);
    Wait();
}

void ChildProcess::Signal(int signal) const {
    if (_pid) kill(_pid, signal);
}

bool ChildProcess::HasEnded() const {
    siginfo_t ending{};
    // WNOWAIT leaves the exit status for Wait to collect. While the child runs, WNOHANG makes the
    // call succeed with si_pid at zero.
    return !_pid || waitid(P_PID, _pid, &ending, WEXITED | WNOHANG | WNOWAIT) != 0 || ending.si_pid != 0;
}

int ChildProcess::Wait() {
    if (!_pid) throw std::logic_error("It has been waited for already.");
    int status = 0;
    if (!Eventually([&] { return waitpid(_pid, &status, WNOHANG) == _pid; })) {
        // SIGKILL cannot be ignored, so the blocking wait that follows comes to an end, and the
        // status then gives -1.
        Signal(SIGKILL);
        waitpid(_pid, &status, 0);
    }
    _pid = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ChildProcess::Output() const { return ReadWholeFile(_files / "out"); }
std::string ChildProcess::Errors() const { return ReadWholeFile(_files / "err"); }

bool Eventually(const std::function<bool()>& condition) {
    const auto limit = std::chrono::steady_clock::now() + 10min;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

std::string ReadWholeFile(const std::filesystem::path& file) {
    std::ostringstream bytes;
    // A missing or empty file yields an empty string.
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return std::move(bytes).str();
}
