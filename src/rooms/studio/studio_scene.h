#pragma once

#include "foundation/scenes/d_content_base.h"

namespace Tuvani::Velvetpaw {

class StudioContent;

/// The root of the photo studio, where the child dresses a stage and then takes a photo of it.
class StudioScene : public DContentBase {
public:
    void Describe(Fields& fields) override;
    Task Load() override;
    Task UnLoad() override;

    /// Goes home, as the back button does.
    void OnEnd() { OnBackClick(); }

private:
    void OnDestroy() override;

    Ref<StudioContent> _studioContent;
};

}  // namespace Tuvani::Velvetpaw
