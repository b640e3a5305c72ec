// Texts and tables: checked for syntax, and copied as they are.

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "bake/frame/stage.h"

namespace bake {

namespace {

void CheckJson(const Source& source) {
    try {
        [[maybe_unused]] const auto parsed = nlohmann::json::parse(source.text);
    } catch (const nlohmann::json::parse_error& error) {
        // The parser counts bytes from 1 and the source's offsets start at 0: an error at the
        // third byte is at offset 2.
        throw Error(source.AtOffset(error.byte - 1), error.what());
    }
}

void CheckXml(const Source& source) {
    pugi::xml_document document;
    const auto result = document.load_buffer(source.text.data(), source.text.size());
    if (!result) throw Error(source.AtOffset(result.offset), result.description());
}

void BakeText(const Source& source, Job& job) {
    if (source.path.extension() == ".json") CheckJson(source);
    if (source.path.extension() == ".xml") CheckXml(source);
    // The slash in front lets "/text/" match a leading folder too: "text/a/b.json" becomes
    // "/text/a/b", is found at 0 and is written as "text/a/b". Without such a folder, npos + 1
    // wraps to 0 and the whole path stays, slash included.
    const std::string path = "/" + std::filesystem::path(source.path).replace_extension().generic_string();
    job.Write(path.substr(path.find("/text/") + 1), source.text);
}

const bool registered =
    RegisterStage({.name = "text", .version = 1, .plan = [](Plan& plan) { plan.ForEach(Kind::Text, BakeText); }});

}  // namespace

}  // namespace bake
