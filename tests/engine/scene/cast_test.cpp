#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/ref.h"

namespace {

using namespace engine;

struct Shape : Entity {};
struct Round {
    virtual ~Round() = default;
};
struct Disc : Shape, Round {};
struct Ring : Disc {};
struct Box : Shape {};
/// Two shapes in one, each an entity of its own: a cast to Shape gives the one that the pointer lies in.
struct Pair : Box, Disc {};
/// Many classes, so that what is kept of some is pushed out by others and found again.
template <int N>
struct Numbered : std::conditional_t<N % 2 == 0, Box, Disc> {};

/// Each cast from each place of each object, as dynamic_cast gives it and as CastTo does.
struct Casts {
    std::vector<std::pair<const void*, const void*>> pairs;

    template <class Wanted, class From>
    void Add(From* from) {
        using To = std::conditional_t<std::is_const_v<From>, const Wanted, Wanted>;
        pairs.emplace_back(dynamic_cast<To*>(from), CastTo<To>(from));
    }

    template <class From>
    void AddEvery(From* from) {
        Add<Shape>(from);
        Add<Round>(from);
        Add<Disc>(from);
        Add<Ring>(from);
        Add<Box>(from);
        Add<Pair>(from);
    }
};

template <int... N>
void AddNumbered(std::vector<std::unique_ptr<Shape>>& shapes, std::integer_sequence<int, N...>) {
    (shapes.push_back(std::make_unique<Numbered<N>>()), ...);
}

TEST(CastTo, GivesWhatDynamicCastGivesFromEveryPlaceOfEveryClass) {
    std::vector<std::unique_ptr<Shape>> shapes;
    shapes.push_back(std::make_unique<Box>());
    shapes.push_back(std::make_unique<Disc>());
    shapes.push_back(std::make_unique<Ring>());
    AddNumbered(shapes, std::make_integer_sequence<int, 200>());
    Pair pair;

    // Twice over, so that the second round reads what the first kept, or found again what others pushed out.
    for (int round = 0; round < 2; ++round) {
        Casts casts;
        for (const auto& shape : shapes) {
            casts.AddEvery(shape.get());
            casts.AddEvery(static_cast<Entity*>(shape.get()));
            casts.AddEvery(static_cast<const Entity*>(shape.get()));
            casts.AddEvery(dynamic_cast<Round*>(shape.get()));
        }
        casts.AddEvery(static_cast<Box*>(&pair));
        casts.AddEvery(static_cast<Disc*>(&pair));
        casts.AddEvery(static_cast<Entity*>(static_cast<Box*>(&pair)));
        casts.AddEvery(static_cast<Entity*>(static_cast<Disc*>(&pair)));
        casts.AddEvery(static_cast<Round*>(&pair));
        for (std::size_t i = 0; i < casts.pairs.size(); ++i) {
            EXPECT_EQ(casts.pairs[i].first, casts.pairs[i].second) << "cast " << i << " of round " << round;
        }
    }
    // What the pair's two entities give differs, so that the test above could tell them apart.
    EXPECT_NE(CastTo<Shape>(static_cast<Entity*>(static_cast<Box*>(&pair))),
              CastTo<Shape>(static_cast<Entity*>(static_cast<Disc*>(&pair))));
    EXPECT_EQ(CastTo<Shape>(static_cast<Entity*>(nullptr)), nullptr);
}

}  // namespace
