/*
 * Borrows two command-line programs, abc2midi for tunes and Festival's text2wave for speech.
 * ReadTune and Speak follow the same path: write the input into a temporary folder, let Run start
 * the program and wait, check that an output file appeared, and convert its contents. What a
 * program prints goes to a log in that folder, which serves for error messages and, for tunes, is
 * searched for complaints.
 */
#include "bake/sound/outside_programs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <regex>

#include "bake/frame/files.h"
#include "bake/sound/recipe.h"

namespace bake::sound {
namespace {

/// The narrator is younger and a little slower than Festival's voice.
constexpr float NARRATOR_SEMITONES = 2.5f;
constexpr float NARRATOR_SPEED = 0.96f;
constexpr float SPEECH_RUMBLE_HERTZ = 120;

/// Runs a program, never through a shell, and gives what it printed.
std::string Run(std::vector<std::string> command, const TemporaryFolder& folder) {
    const std::filesystem::path log = folder.Path() / "log";
    std::vector<char*> arguments;
    // These pointers lead into the strings of command, which therefore has to stay unchanged until
    // the spawn.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t redirection;
    posix_spawn_file_actions_init(&redirection);
    posix_spawn_file_actions_addopen(&redirection, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0600);
    // Comes after the opening of the log, so that errors join it; the other way round they would
    // go to the old output.
    posix_spawn_file_actions_adddup2(&redirection, STDOUT_FILENO, STDERR_FILENO);
    pid_t process = 0;
    const int failure = posix_spawnp(&process, arguments[0], &redirection, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&redirection);
    if (failure) throw std::runtime_error(fmt::format("cannot run {}: {}", command[0], std::strerror(failure)));

    int status = 0;
    while (waitpid(process, &status, 0) < 0 && errno == EINTR) continue;
    if (status != 0) throw std::runtime_error(fmt::format("{} failed: {}", command[0], ReadFile(log)));
    return ReadFile(log);
}

// From "Warning in line-char 12-5 : ..." the second group takes 12, which places the error in the
// source.
void RefuseComplaints(const std::string& printed, const Source& abc) {
    const std::regex complaint(R"((Error|Warning) in line(?:-char)? (\d+)\S* : (.*))");
    for (const std::string& line : Split(printed, '\n')) {
        std::smatch parts;
        if (!std::regex_search(line, parts, complaint)) continue;
        // A bar of the wrong length is only a warning to abc2midi, but it throws the voices out of step.
        const bool isBadBar = parts.str(3).find("time units") != std::string::npos;
        if (parts[1] == "Error" || isBadBar) throw Error(abc.At(std::stoi(parts[2])), parts.str(3));
    }
}

// Takes raw samples in the machine's byte order, maps 16384 to 0.5, and drops an odd last byte.
Signal FromSixteenBits(std::string_view bytes) {
    std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
    std::memcpy(samples.data(), bytes.data(), std::span(samples).size_bytes());
    Signal signal(samples.begin(), samples.end());
    Amplify(signal, 1 / 32768.f);
    return signal;
}

}  // namespace

Score ReadTune(const Source& abc) {
    const TemporaryFolder folder;
    const std::filesystem::path input = folder.Path() / "tune.abc", output = folder.Path() / "tune.mid";
    WriteFile(input, abc.text);
    RefuseComplaints(Run({"abc2midi", input, "-o", output}, folder), abc);
    if (!exists(output)) throw Error(abc.At(), "there is no tune: it needs the lines X: and K:");
    return ReadMidi(ReadFile(output));
}

Signal Speak(std::string_view sentence, float semitones, float speed) {
    // She speaks slowly and is played back fast, which raises her voice without a pitch shifter's warble.
    const float playback = FromSemitones(NARRATOR_SEMITONES + semitones);
    // The rate is divided by the playback factor so that the two cancel: with no extra semitones
    // playback is about 1.155, the voice speaks at 0.831, and the result runs at 0.96.
    const std::string voice = fmt::format(
        R"((begin (voice_cmu_us_slt_arctic_hts) (set! hts_engine_params (append hts_engine_params '(("-r" {:.3f}))))))",
        NARRATOR_SPEED * speed / playback);

    const TemporaryFolder folder;
    const std::filesystem::path input = folder.Path() / "sentence.txt", output = folder.Path() / "speech.raw";
    WriteFile(input, sentence);
    // Raw output has no header to state its sample rate, so the rate is requested here.
    const std::string printed = Run(
        {"text2wave", "-eval", voice, "-otype", "raw", "-F", std::to_string(SAMPLE_RATE), input, "-o", output}, folder);
    if (!exists(output) || is_empty(output)) throw std::runtime_error("Festival said nothing: " + printed);

    Signal speech = Resample(FromSixteenBits(ReadFile(output)), playback);
    HighPass(speech, SPEECH_RUMBLE_HERTZ);
    TrimStart(speech);
    return speech;
}

}  // namespace bake::sound
