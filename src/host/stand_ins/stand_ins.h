#pragma once

#include "host/game_run.h"

namespace host {

/// Puts the desktop's stand-ins in the place of a phone's services, for this run: the plug-in and the pack delivery.
void InstallStandIns(AdvertOutcome advert);

/// Does what the splash would have done for the texts, when a run skips it.
void LoadLanguagePack();

}  // namespace host
