/*
 * The command line of the baker: it bakes the assets and, with the subcommand `sheet`, then draws
 * a contact sheet. CLI11 writes the options straight into one SheetRequest, whose folders also
 * steer the bake. A failed bake ends the program before any sheet is drawn, and exceptions become
 * a message on stderr and a failing exit code.
 */
#include <CLI/CLI.hpp>

#include "bake/frame/baker.h"
#include "bake/frame/sheet.h"

namespace {

/// The program lies in build/<preset>/.
bake::Folders DefaultFolders() {
    // Goes by the program's own path, so the working directory does not matter:
    // /p/build/debug/bake gives /p/build, hence /p/assets and /p/build/assets.
    const auto build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    return {build.parent_path() / "assets", build / "assets", bake::Cache::DefaultFolder()};
}

bool BakeAndTell(const bake::Folders& folders) {
    const bake::Report report = bake::Bake(folders);
    // Prints every error, not just the first, so that one run shows all there is to mend. The
    // summary appears only if something was baked.
    for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
    if (report.errors.empty() && report.ran > 0) fmt::print("Baked {}, {} up to date.\n", report.ran, report.upToDate);
    return report.errors.empty();
}

void DrawSheet(bake::SheetRequest request) {
    if (request.file.empty()) request.file = request.folders.output / ".." / "sheet.png";
    // Folds build/assets/../sheet.png into build/sheet.png for the message below. The default
    // follows --output, as it is built from that folder.
    request.file = request.file.lexically_normal();
    if (!bake::MakeSheet(request)) {
        throw std::runtime_error(fmt::format("There is no atlas, SVG file or skeleton named \"{}\".", request.name));
    }
    fmt::print("{}\n", request.file.string());
}

}  // namespace

int main(int argc, char** argv) try {
    // Must be filled before the options are added, because capture_default_str reads the current
    // values for the help text.
    bake::SheetRequest request{.folders = DefaultFolders()};
    CLI::App app("Turns Velvetpaw's editable assets into the files that the game loads.");
    app.add_option("--source", request.folders.source, "The folder of sources")->capture_default_str();
    app.add_option("--output", request.folders.output, "The folder of baked files")->capture_default_str();
    app.add_option("--cache", request.folders.cache, "Where slow results are kept")->capture_default_str();

    // fallthrough lets the main options stand after the subcommand too, as in `sheet cat --output
    // dir`.
    CLI::App* sheet = app.add_subcommand("sheet", "Bake, then draw a contact sheet")->fallthrough();
    sheet->add_option("name", request.name, "An atlas, an SVG file or a skeleton")->required();
    sheet->add_option("-o,--file", request.file, "The PNG to write (default: build/sheet.png)");
    sheet->add_option("--only", request.only, "Only the pictures or animations whose names hold this");
    sheet->add_option("--zoom", request.zoom, "Draw larger or smaller")->check(CLI::Range(0.1, 8.0));
    sheet->add_option("--skin", request.skin, "The skin of a skeleton's filmstrips");
    sheet->add_option("--attach", request.attach,
                      "What a skeleton wears: hair=hair_3,neck=neck_1 (slot= empties it); outfits parted by ;");
    // Returns from main by itself on a bad argument or after printing the help.
    CLI11_PARSE(app, argc, argv);

    if (!BakeAndTell(request.folders)) return EXIT_FAILURE;
    if (*sheet) DrawSheet(request);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
