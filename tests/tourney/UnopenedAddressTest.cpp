// The message about an address not opened: every character of the address stays, on lines a
// message window can hold.
#include "tourney/UnopenedAddress.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

// Checks how a heading and an address that could not be opened are laid out for a message window.
// Lines() splits the message at its line breaks, and each case compares the result with the
// heading followed by the expected lines.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(UnopenedAddressMessage, TheHeadingThenTheAddressOnLinesOfAtMost44)
{
    struct Case {
        std::string address;
        std::vector<std::string> lines; // under the heading
    };
    // 82 characters without a space, so it is cut at the limit into lines of 44 and 38.
    const std::string longAddress = "https://forms.tarvo.example/feedback/viewform?usp=pp_url&entry.1=Question&entry.2=";
    // Text with spaces breaks between words: the last case's first line is exactly 44 characters
    // long. A line break already in the text is kept, and the long address starts on a line of its
    // own.
    const Case cases[] = {
        {"https://games.tarvo.example/", {"https://games.tarvo.example/"}},
        {longAddress, {longAddress.substr(0, 44), longAddress.substr(44)}},
        {"Play for real prizes!\nhttps://tarvo.example/games", {"Play for real prizes!", "https://tarvo.example/games"}},
        {"A share text of many words that goes on past the width of one line " + longAddress,
         {"A share text of many words that goes on past", "the width of one line",
          longAddress.substr(0, 44), longAddress.substr(44)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        std::vector<std::string> expected{std::string(tarvo::UnopenedAddress::kNotOpened)};
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        EXPECT_EQ(Lines(tarvo::UnopenedAddress::Message(tarvo::UnopenedAddress::kNotOpened, c.address)), expected);
    }
}

} // namespace
