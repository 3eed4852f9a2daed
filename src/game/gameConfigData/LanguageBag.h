// The text service: a text by id with its placeholders filled, the names of the game's recurring codes,
// the texts of server errors, the static text tables that other classes keep, the suggested team names
// and the chat filter.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/gameConfigData/TextId.h"
#include "platform/data/Value.h"

namespace dugout {

class LanguageBag {
public:
    static constexpr std::string_view MSG_0023 = "球队名称必须在4-12字节之内，由中文、英文字母或数字组成";
    static constexpr std::string_view MSG_3000 = "球会不能为空";
    static constexpr std::string_view MSG_3001 = "球会必须在5个汉字或10个字母以内";

    // Advice id 0-9 of the post-defeat advice screen to its button's text.
    static inline std::vector<std::string> PKFAILBTNTXT;
    // Match event id to the line that the live ticker shows for it.
    static inline std::map<int, std::string> pkEventLanguage;
    // View id to the name of the feature it opens; built at the first getFunInfo.
    static inline std::optional<std::map<int, std::string>> FUN_INFO;

    // The text of an id with "{0}", "{1}", ... filled; "" (and a missing-text report) when there is none.
    static std::string getWords(std::string_view key, const std::vector<Value>& arr = {});
    static std::string getWords(std::int64_t key, const std::vector<Value>& arr = {});
    static std::string getWords(TextId key, const std::vector<Value>& arr = {});
    // Whether the table has a text for the id.
    static bool hasWords(std::string_view key);

    // Fills the static text tables once the language table is loaded: the ticker lines, the defeat
    // advice, and those that other classes register through addStaticTextFiller.
    static void initStaticString();
    // A class that keeps texts of its own (mail templates, coach tasks, ...) fills them here, in the order
    // registered, when initStaticString runs.
    static void addStaticTextFiller(std::function<void()> filler);

    static std::string getFunInfo(int viewId);
    static std::string getPlayerGropInfo(int type, int value);
    // A level and a count as the screens write them: the level prefix text and the figure ("Lv.5"), and
    // "x" before a count ("x5"). A screen whose own form is fixed ("lv.", "LV.", "X") says so where it writes it.
    static std::string levelText(std::int64_t level);
    static std::string countText(std::int64_t count);
    static std::string getQualityStr(int Quality);
    static std::string getPostionStr(int pos, bool abc = true);
    static std::string getLineUpStr(int pos);
    static std::string getTrainingPropertyName(int type);
    static std::string getUnionPostName(int post);
    static std::string getCircuitName(int id);
    static std::string getUnionWFInfo(int id, bool islong = false);

    // The player's text for a server exception code, or nothing when the code is unknown (the caller then
    // shows the generic error text with the code). Built at the first call from the texts of that moment.
    static std::optional<std::string> getExceptionDesc(std::string_view code);
    static std::optional<std::string> getExceptionDesc(std::int64_t code);
    // Exception code (or MSG_ name) to its text; empty until the first getExceptionDesc.
    static inline std::map<std::string, std::string> DESC_ARRAY;

    // Suggested team names are built from these lists.
    static const std::vector<std::string>& qianArrAY();
    static const std::vector<std::vector<std::string>>& xinArray();
    static const std::vector<std::string>& mingArray();
    // A suggested team name: two capital letters, a middle part and a tail. `random` gives uniform
    // numbers in [0, 1).
    static std::string initText(const std::function<double()>& random);

    // The words that the chat filter masks, in the order in which it applies them.
    static const std::vector<std::string>& wordFilter();
    // Masks every occurrence of every listed word with "**", word by word in list order.
    static std::string replace(std::string_view words);

private:
    static inline std::vector<std::function<void()>> fillers_;
};

}  // namespace dugout
