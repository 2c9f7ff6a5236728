// The names bots wear, per interface language; data read from assets/bots/nicknames.json.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vg {

class Random;

class BotNicknamesList {
public:
    enum class Language { RU = 0, EN = 1 };
    // Longer names would not fit over a bot's head.
    static constexpr size_t MaxNicknameLength = 32;

    BotNicknamesList(std::vector<std::string> russianNicknames, std::vector<std::string> englishNicknames);
    // Throws DataError naming the file and the entry for anything but two lists of short names.
    static std::unique_ptr<BotNicknamesList> LoadFile(const std::string& path);
    static std::string DefaultPath();

    // A value outside the two languages has no names.
    std::vector<std::string> Nicknames(Language language);

    // Takes a name out of names at random, never the last entry unless it is the only one; the
    // empty string once the list has run out.
    static std::string Draw(std::vector<std::string>& names, Random& random);

private:
    std::vector<std::string> _russianNicknames;
    std::vector<std::string> _englishNicknames;
    std::map<Language, std::vector<std::string>> _localization;
};

}  // namespace vg
