// The interface language and phrase translation, from one table per language in assets/localization.
// Localized elements subscribe and are told at once when the language changes.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Subscription.h"

namespace vg {

class Localization {
public:
    static constexpr const char* English = "Language/English";
    static constexpr const char* Russian = "Language/Russian";
    using SubscriptionId = int;

    // The table of "Language/<Name>" is "<tablesDir>/<Name>.json", an object of phrase names to texts.
    // Starts with no current language.
    Localization();
    explicit Localization(std::string tablesDir);
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    // Empty until a language is set.
    const std::string& CurrentLanguage() const { return _current; }
    // Whether a table exists for the name.
    bool HasLanguage(const std::string& name) const;
    // Makes `name` current, then notifies every subscriber. Throws ArgumentException for a language with no
    // table and DataError for a malformed table; the current language is then unchanged.
    void SetLanguage(const std::string& name);
    // The phrase in the current language, or the phrase name itself when there is no translation.
    std::string Translate(const std::string& phrase) const;

    // The callback runs after every SetLanguage, in subscription order.
    SubscriptionId Subscribe(std::function<void()> onLanguageChanged);
    void Unsubscribe(SubscriptionId id);
    // Subscribes for as long as the returned handle lives (or until this localization goes).
    [[nodiscard]] Subscription Scoped(std::function<void()> onLanguageChanged);

private:
    using Table = std::map<std::string, std::string, std::less<>>;
    std::string TablePath(const std::string& name) const;
    const Table& LoadTable(const std::string& name);

    std::string _tablesDir;
    std::string _current;
    const Table* _table = nullptr;
    std::map<std::string, Table, std::less<>> _tables;
    std::vector<std::pair<SubscriptionId, std::function<void()>>> _subscribers;
    SubscriptionId _nextId = 1;
    // Expires with this object, so that a handle outliving it does nothing.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace vg
