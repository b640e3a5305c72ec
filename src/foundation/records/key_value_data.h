#pragma once

#include <boost/describe.hpp>
#include <string>

namespace Zelva {

/// A word and a number, such as the reward {"toy", 3}.
struct KeyValueData {
    std::string key;
    int value = 0;

    bool operator==(const KeyValueData&) const = default;
};
BOOST_DESCRIBE_STRUCT(KeyValueData, (), (key, value))

}  // namespace Zelva
