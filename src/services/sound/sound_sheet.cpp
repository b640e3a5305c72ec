/*
 * Converts a sound table to and from JSON through the members described below; a member missing
 * from these lists is not visible to that reflection.
 */
#include "services/sound/sound_sheet.h"

#include "foundation/json/json_map.h"

namespace Zelva {

BOOST_DESCRIBE_STRUCT(SoundSheetRow, (),
                      (category1, category2, type, localize, file_name, ext, delay, loop, interval, volume, overlap,
                       key))
BOOST_DESCRIBE_STRUCT(SoundSheet, (), (datas))

SoundSheet SoundSheet::FromJson(std::string_view text) { return JsonMap::FromText<SoundSheet>(text); }

std::string SoundSheet::ToJson() const { return JsonMap::ToText(*this); }

}  // namespace Zelva
