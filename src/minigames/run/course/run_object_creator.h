#pragma once

#include "minigames/run/course/pattern_data.h"

namespace Tuvani::Velvetpaw::RunGame {

class RunItem;

/// The course for a child with so many wins: one of three fixed ones, and after those a drawn one that ends in coins.
std::vector<PatternDataParse> DrawCourse(int clears);

/// Builds the course of one play, spawns all that stands on it, and sees the cat reach its end.
class RunObjectCreator : public Component {
public:
    void Describe(Fields& fields) override;

    /// The three steps of a play: choosing the pieces, laying them end to end, and running them past the cat.
    Task IPatternSetup();
    Task ICreatePatterns();
    Task IPlayStage();
    /// The share of the course that lies behind the cat.
    float GetCurrentLegnth() const;

    Ref<SceneObject> InstantiateItem(Ref<PatternElementData> data, int typeIndex, Ref<SceneObject> parent);
    /// On the scrolling course, at a place in the world.
    Ref<SceneObject> InstantiateItem(Vec2 positiom, RUNOBJECT_TYPE type, int typeIndex);
    /// An effect that scrolls with the course.
    void PlayEffectOnCourse(const std::string& key, Vec2 position, const std::string& soundKey = {}) const;

    /// After a continue: moves on a little, past what stopped the cat.
    void RestartObjectSync();
    /// Clears the course. Harmless when there is none.
    void Release();

    Ref<SceneObject> ObjectPivot() const { return _objectPivot; }
    Ref<SceneObject> ObjectPanelTransform() const { return _objectTransform; }

    Ref<SceneObject> f_instance_guideArrow;
    Ref<PatternElementData> f_instance_PatternElement;
    std::vector<Ref<SceneObject>> f_heightPivots;
    Ref<SceneObject> f_obstaclePivot;  ///< on the ground line

private:
    Ref<RunItem> TemplateOf(RUNOBJECT_TYPE type) const;
    Ref<RunItem> SpawnItem(RUNOBJECT_TYPE type, int typeIndex, Vec2 position, Ref<SceneObject> parent);
    Ref<PatternData> PatternOf(PATTERN_TYPE type) const;
    void PlaceEndMarker();
    float DistanceToEnd() const;

    Ref<RunItem> f_instance_runItem;
    Ref<RunItem> f_instance_runObstacle;
    Ref<RunItem> f_instance_runPlatform;
    Ref<RunItem> f_instance_runBox;
    Ref<RunItem> f_instance_itemitem;
    Ref<SceneObject> _objectTransform;
    Ref<SceneObject> _objectPivot;
    std::vector<Ref<PatternData>> _patternDatas;

    std::vector<PatternDataParse> _patternParseList;
    std::vector<Ref<PatternData>> _patternList;
    float _totalLength = 0;
    float _remainDistance = 0;
    float _totalDistance = 0;
    Ref<SceneObject> _lastItem;  ///< the end marker
};

}  // namespace Tuvani::Velvetpaw::RunGame
