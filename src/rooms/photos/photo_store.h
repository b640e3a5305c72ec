#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "foundation/library.h"

/// The saved photos. The files are the whole store: every call lists the folder afresh, in the order of the names, so
/// position 0 is the oldest photo. A position that does not exist throws.
namespace Tuvani::Velvetpaw::Core::Util {

constexpr int PHOTO_WIDTH = 800;
constexpr int PHOTO_HEIGHT = 450;
constexpr int MAX_PHOTOS = 24;
/// As a position: the newest photo.
constexpr int NEWEST = -1;

/// Empty in a run that keeps nothing.
std::filesystem::path SketchbookFolder();

int GetSketchbookFileSize();
std::vector<std::string> GetSketchbookFiles();
/// The photos from `startIndex` up to the position `maxCount`, or to the last one if that is 0 or lies beyond it.
std::vector<Picture> GetSketchbookSprites(int startIndex = 0, int maxCount = 0);
Picture GetSketchbookLastImage();
void DeleteImageFile(int index);
/// Any file of the folder. An unknown name does nothing.
void DeleteImageFile(const std::string& fileName);

/// Adds a photo, lets the oldest go when there are too many, and announces the new one.
/// Throws when it cannot be written, and has then changed nothing.
void SaveSketchbookImage(const Texture& image);

/// A second folder of the same kind, which keeps one picture.
int GetLetterFileSize();
std::vector<Picture> GetLetterSprites(int startIndex = 0, int maxCount = 0);
void DeleteLetterImageFile(int index);
void SaveLetterImage(const Texture& image);

/// The picture's Name() is the file's. A damaged file, or too large a picture, gives a placeholder of a photo's size
/// under that name.
Picture CreateSpriteByPath(const std::filesystem::path& path);
/// Null when the file is missing, damaged or too large a picture (see OutsidePicture), which is logged the first time.
TexturePtr LoadTexture(const std::filesystem::path& filePath);

}  // namespace Tuvani::Velvetpaw::Core::Util
