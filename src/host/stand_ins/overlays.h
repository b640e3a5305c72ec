#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Zelva {
class CustomUIButton;
}

namespace host {

/// A picture that covers the game for some seconds, as a video would. Neither pauses nor scene changes touch it.
class TimedCard : public engine::Component {
public:
    static void Show(const std::string& templateName, engine::Action onEnded);

    void Describe(engine::Fields& fields) override;

private:
    engine::Task Play(engine::Action onEnded);

    float _seconds = 0;
    engine::Ref<engine::Image> _progress;
};

/// Shows one of the game's own pages, such as its privacy policy, where a phone would open a web view.
class TextPanel : public engine::Component {
public:
    /// Empty when the address is not one of those pages.
    static engine::Ref<engine::SceneObject> Show(const std::string& url);

    void Describe(engine::Fields& fields) override;

private:
    void Start() override;

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _body;
    engine::Ref<Zelva::CustomUIButton> _close;
};

}  // namespace host
