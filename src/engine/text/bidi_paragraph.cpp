/*
 * Runs a paragraph through FriBidi once, then reorders lines cut from it. The constructor finds
 * types, levels and direction and joins the letters; VisualOrder reuses those results for whatever
 * range the line breaking has chosen.
 */
#include "engine/text/bidi_paragraph.h"

#include <fribidi.h>

namespace engine {

// A neutral direction asks FriBidi to take it from the text; the call for the levels writes the
// answer back.
BidiParagraph::BidiParagraph(std::u32string_view text)
    : _types(text.size()), _levels(text.size()), _direction(FRIBIDI_PAR_ON) {
    if (text.empty()) return;
    const int length = static_cast<int>(text.size());
    std::vector<FriBidiChar> characters(text.begin(), text.end());
    std::vector<FriBidiBracketType> brackets(length);
    std::vector<FriBidiArabicProp> joining(length);

    fribidi_get_bidi_types(characters.data(), length, _types.data());
    fribidi_get_bracket_types(characters.data(), length, _types.data(), brackets.data());
    // Zero means failure: the characters then stay unjoined, but the lengths still agree.
    if (fribidi_get_par_embedding_levels_ex(_types.data(), brackets.data(), length, &_direction, _levels.data())) {
        fribidi_get_joining_types(characters.data(), length, joining.data());
        fribidi_join_arabic(_types.data(), length, _levels.data(), joining.data());
        fribidi_shape(FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC, _levels.data(), length, joining.data(),
                      characters.data());
    }
    _shaped.assign(characters.begin(), characters.end());
}

std::vector<int> BidiParagraph::VisualOrder(int begin, int end) const {
    std::vector<int> order(end - begin);
    std::iota(order.begin(), order.end(), begin);
    if (order.empty()) return order;

    // Marks stay before their letter in right-to-left runs: the font draws them to the right of the pen.
    std::vector<FriBidiLevel> levels(_levels.begin() + begin, _levels.begin() + end);
    // Moves paragraph indices, not offsets: a wholly right-to-left line from 10 to 13 gives 12,
    // 11, 10. FriBidi may change the levels it is given, hence the copy.
    [[maybe_unused]] const auto deepest = fribidi_reorder_line(0, _types.data() + begin, end - begin, 0, _direction,
                                                               levels.data(), nullptr, order.data());
    return order;
}

}  // namespace engine
