#pragma once

#include "engine/ui/image.h"
#include "foundation/library.h"

namespace Tuvani::Velvetpaw {

/// A progress bar before a landscape, with a figure that runs along it in either direction.
class LogadingProgressBar : public Component {
public:
    enum class LoadingType { volcano, glacier, desert, park };
    BOOST_DESCRIBE_NESTED_ENUM(LoadingType, volcano, glacier, desert, park)

    /// A new one, on the canvas that lies over every scene.
    static Ref<LogadingProgressBar> Instantiate();
    void Describe(Fields& fields) override;

    void Setup(LoadingType loadingType, bool reverse);
    void SetProgress(float value);
    void Show() { Object()->SetActive(true); }
    void Hide() { Object()->SetActive(false); }

private:
    Ref<Image> _bg;
    Ref<Image> _fill;
    Ref<Image> _tuvi;
    Ref<RectTransform> _startPoint;
    Ref<RectTransform> _endPoint;
    bool _reverse = false;
};

}  // namespace Tuvani::Velvetpaw
