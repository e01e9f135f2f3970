/*
 * Makes recovery phrases by drawing one random byte per word and using it as the index into a
 * fixed table of 256 words. Since a byte has exactly 256 values, every table entry can be reached
 * and no value needs to be rejected or reduced. Each word thus stands for 8 bits, and the default
 * 12 words for 96.
 */
#include "Wordlist.h"

#include "Digest.h"

#include <array>

namespace devserver {

namespace {

// 256 distinct words: one random byte picks one word.
constexpr std::array<const char*, 256> kWords = {
    "acorn",    "amber",   "anchor",   "apple",   "arrow",   "aspen",      "autumn",  "bamboo",   "banjo",
    "basket",   "beacon",  "berry",    "birch",   "biscuit", "blossom",    "bonfire", "bramble",  "breeze",
    "bubble",   "butter",  "cactus",   "candle",  "canyon",  "carrot",     "castle",  "cedar",    "cherry",
    "chestnut", "cider",   "cinnamon", "clover",  "cobalt",  "comet",      "copper",  "coral",    "cotton",
    "cricket",  "crystal", "cupcake",  "daisy",   "dapple",  "delta",      "desert",  "dew",      "dolphin",
    "dragon",   "drum",    "dune",     "eagle",   "ember",   "emerald",    "falcon",  "feather",  "fennel",
    "fern",     "fiddle",  "fig",      "firefly", "flint",   "forest",     "fossil",  "fountain", "fox",
    "galaxy",   "garden",  "garnet",   "geyser",  "ginger",  "glacier",    "glade",   "globe",    "goose",
    "granite",  "grape",   "harbor",   "harvest", "hazel",   "heron",      "hickory", "honey",    "horizon",
    "husky",    "iceberg", "indigo",   "iris",    "island",  "ivory",      "jade",    "jasmine",  "jelly",
    "juniper",  "kayak",   "kelp",     "kettle",  "kiwi",    "lagoon",     "lantern", "lark",     "lava",
    "lemon",    "lily",    "lime",     "linen",   "lotus",   "lumber",     "lynx",    "magnet",   "mango",
    "maple",    "marble",  "meadow",   "melon",   "mint",    "mist",       "moss",    "mountain", "muffin",
    "nectar",   "nest",    "nickel",   "nutmeg",  "oak",     "oasis",      "ocean",   "olive",    "onyx",
    "orbit",    "orchid",  "otter",    "owl",     "paddle",  "palm",       "pansy",   "papaya",   "parrot",
    "peach",    "pebble",  "pepper",   "pine",    "planet",  "plum",       "pollen",  "pony",     "poppy",
    "prairie",  "pumpkin", "quartz",   "quill",   "rabbit",  "radish",     "rain",    "raven",    "reef",
    "ribbon",   "river",   "robin",    "rocket",  "rose",    "ruby",       "saddle",  "saffron",  "sage",
    "salmon",   "sand",    "sapphire", "satin",   "scarlet", "sequoia",    "shell",   "sierra",   "silver",
    "sky",      "slate",   "snow",     "sparrow", "spice",   "spruce",     "squash",  "star",     "stone",
    "stream",   "sugar",   "summit",   "sun",     "swan",    "tangerine",  "teal",    "thistle",  "thunder",
    "tiger",    "timber",  "topaz",    "tulip",   "tundra",  "turtle",     "umber",   "valley",   "vanilla",
    "velvet",   "violet",  "volcano",  "walnut",  "water",   "wave",       "wheat",   "willow",   "wind",
    "winter",   "wolf",    "wren",     "yarrow",  "zephyr",  "zinnia",     "badger",  "beaver",   "bison",
    "camel",    "cobra",   "cougar",   "crane",   "donkey",  "ferret",     "gecko",   "gopher",   "hamster",
    "hippo",    "iguana",  "jaguar",   "koala",   "lemur",   "llama",      "marmot",  "moose",    "newt",
    "ocelot",   "panda",   "pelican",  "puffin",  "quail",   "salamander", "seal",    "shark",    "skunk",
    "sloth",    "snail",   "spider",   "squid",   "stork",   "tapir",      "toucan",  "walrus",   "weasel",
    "whale",    "yak",     "zebra",    "anvil",
};

}  // namespace

// A count of 0 gives an empty phrase. The count must not be negative, because the cast to size_t
// would turn -1 into an enormous number of bytes. Words are drawn independently, so one word may
// occur twice in a phrase.
std::string makeRecoveryPhrase(int wordCount) {
    std::string phrase;
    for (unsigned char byte : randomBytes(static_cast<std::size_t>(wordCount))) {
        // The space goes in front of every word but the first, which leaves none at either end; a
        // phrase is looked up as one text at login, so its spacing matters.
        if (!phrase.empty()) {
            phrase += ' ';
        }
        // The byte is unsigned, so the index stays within 0 to 255; a signed char would go
        // negative from 128 on. Bytes 0, 2 and 255 give "acorn anchor anvil". Adding or removing
        // table entries would break this match between byte and word.
        phrase += kWords[byte];
    }
    return phrase;
}

}  // namespace devserver
