#pragma once

#include "minigames/run/run_object_type.h"

namespace Tuvani::Velvetpaw::RunGame {

class RunObjectCreator;

/// The letter is the family, which says how the markers are repeated and what is made of them.
BOOST_DEFINE_ENUM_CLASS(PATTERN_TYPE, a0, a1, b0, c0, c1, d0, d1, d2, d3, d4, d5, e0, e1, e2, e3, f0, f1, f2, f3, f4,
                        f5, f6, box, obstacle, g0, g1, gold, stage0, stage1, stage2)

/// One entry of a course.
struct PatternDataParse {
    /// Writes it to the debug log.
    void OnReport() const;

    PATTERN_TYPE pattern{};
    int count = 0;           ///< repetitions, in the families A, B, C and E
    int itemindex = 0;       ///< the look of small obstacles
    int bigjellyType = 0;    ///< only reported: the colours are drawn
    int height = 0;          ///< which of the builder's height pivots the piece stands on
    float distance = 0;      ///< lets `CoInit` end that much sooner
    bool showenemy = false;  ///< the families D and E get their obstacles
};

/// A marker in a pattern: what will stand here.
class PatternElementData : public Component {
public:
    void Describe(Fields& fields) override;

    RUNOBJECT_TYPE RunobjectType{};
    int GroupIndex = 0;         ///< big jellies of one group, 0 or 1, share a colour
    bool UseItemIndex = false;  ///< otherwise the power-up is drawn
    int ItemIndex = 0;
};

/// A piece of the course, below the builder. Its children are the designer's markers, from which it lays out working
/// markers, and from those the things themselves.
class PatternData : public Component {
public:
    void Describe(Fields& fields) override { fields("PatternType", PatternType); }

    /// Lays out the working markers.
    Task PatterSetup(PatternDataParse entry);
    /// Spawns the things as its children, and measures them.
    Task CreateItem();
    /// The room that it takes, with the gap behind it.
    float Length() const { return _length; }
    /// Hands its things to the scrolling course.
    void Init();
    /// Drops the working markers.
    void Release();
    /// Both, with a wait between them until its last thing has scrolled past the piece's own place.
    Task CoInit();
    /// Destroys the designer's markers.
    void DestroyPatternObjects();

    PATTERN_TYPE PatternType{};

private:
    using Markers = std::vector<Ref<PatternElementData>>;

    void LayOut(const Markers& designed);
    Ref<PatternElementData> AddMarker(Ref<PatternElementData> original, Vec2 position);
    void AddBlank(RUNOBJECT_TYPE type, Vec2 position);
    Markers AddShifted(std::span<const Ref<PatternElementData>> originals, float shift);
    void PatternSetupAlternating(const Markers& designed);
    void PatternSetupTail(const Markers& designed);
    void PatternSetupObstacle(Ref<PatternElementData> designed);
    void PatternSetupGold();

    void SpawnThings();
    Markers MarkersOf(RUNOBJECT_TYPE type) const;
    void SimpleInstantiate(RUNOBJECT_TYPE type, int typeIndex = 0);
    void SimpleInstantiateJellies();
    void SimpleInstantiateJellyBig();
    void SimpleInstantiateObstacle();
    void SimpleInstantiateItem();
    void SetLength();
    Task WaitDelay();

    Ref<RunObjectCreator> _runObjectCreator;
    Markers _patternElementList;
    PatternDataParse _parse;
    Ref<SceneObject> _distanceGo;  ///< its last thing
    float _length = 0;
};

}  // namespace Tuvani::Velvetpaw::RunGame
