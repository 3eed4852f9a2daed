// The parts from which suggested team names are built, and the words that the chat filter masks.
#include "game/gameConfigData/LanguageBag.h"

namespace dugout {

// Built once, by the lambda, when first asked for: one string per letter, "A" to "Z", 26 in all.
// Later calls hand out the same list by reference, and it lives until the program ends, so a
// caller may keep the reference.
const std::vector<std::string>& LanguageBag::qianArrAY() {
    static const std::vector<std::string> letters = [] {
        std::vector<std::string> out;
        // Counting from 'A' to 'Z' relies on the letters having consecutive codes, as they do in
        // ASCII and UTF-8. emplace_back(1, c) makes a string of one such letter.
        for (char c = 'A'; c <= 'Z'; ++c) out.emplace_back(1, c);
        return out;
    }();
    return letters;
}

// Only the first list is drawn from: ten numerals, one-character parts (four of them words of the
// language table, taken when the lists are first used) and the capital letters.
const std::vector<std::vector<std::string>>& LanguageBag::xinArray() {
    // The language table has to be loaded before the first call. The four getWords texts are
    // copied into the list at that moment: an id without a text then leaves an empty part, and a
    // table loaded later no longer changes them.
    static const std::vector<std::vector<std::string>> lists = [] {
        std::vector<std::string> first;
        // Entries 0 to 9 become "1" to "10", so the last numeral adds two characters to a name
        // where the others add one.
        for (int n = 1; n <= 10; ++n) first.push_back(std::to_string(n));
        // The array takes its length from the initialiser, so a word can be added without a count
        // to adjust. The parts are strings because a Chinese character takes several bytes in
        // UTF-8 and does not fit a char.
        const std::string parts[] = {
            "龙", "虎", "鹰",
            "狮", "豹", "狼",
            "熊", "鲨", "雕",
            "隼", "星", "月",
            "日", "天", "风",
            "云", "雷", "电",
            "火", "山", getWords(100502),
            "海", "江", "河",
            "湖", "林", "峰",
            "岭", "川", "原",
            "野", "光", "影",
            "金", "银", "铁",
            "钢", "铜", "玉",
            "石", "晶", "星",
            "蓝", "红", "黄",
            "绿", "紫", "白",
            "黑", "青", "赤",
            "橙", "东", "南",
            "西", "北", getWords(106704),
            "中", "华", "夏",
            "春", "秋", "冬",
            "晨", "曦", "朝",
            "夕", "夜", "晴",
            "霜", "雪", "雨",
            "虹", "霞", "雾",
            "潮", "浪", "涛",
            "帆", "舟", "城",
            "港", "湾", "桥",
            "塔", "堡", "宫",
            "门", "关", "剑",
            "刀", "枪", getWords(100500),
            "龙", "盾", "锋",
            "弓", "箭", "骑",
            "士", "王", "皇",
            "帝", "侯", "霸",
            "豪", "杰", getWords(107410),
            "英", "雄", "勇",
            "猛", "烈", "狂",
            "飞", "翔", "腾",
            "跃", "奔", "驰",
            "疾", "速", "闪",
            "耀", "辉", "煌",
            "荣", "威", "强",
            "盛", "麟", "凤",
            "鹏", "鹤", "雁",
            "燕", "松", "柏",
            "竹", "梅", "兰",
            "菊", "泉", "溪",
            "岩", "沙", "丘",
            "冠",
        };
        first.insert(first.end(), std::begin(parts), std::end(parts));
        for (char c = 'A'; c <= 'Z'; ++c) first.emplace_back(1, c);
        // The outer vector holds this single list, so callers reach the parts as xinArray()[0].
        return std::vector<std::vector<std::string>>{std::move(first)};
    }();
    return lists;
}

// Tails run from one character ("队") to three ("足球队"), so the length of a finished name varies
// with the draw. Some, such as "之星", only read well after another word. None comes from the
// language table, so this list does not depend on when it is first used.
const std::vector<std::string>& LanguageBag::mingArray() {
    static const std::vector<std::string> tails = {
        "联队",   "足球队", "竞技",   "竞技队", "流浪",   "流浪者", "联合",   "联合队", "城队",   "俱乐部", "体育",
        "体育会", "足球",   "足球会", "俱乐",   "青年队", "竞赛",   "明星队", "雄狮",   "冠军队", "猛虎",   "梦之队",
        "飞鹰",   "雄狮队", "巨人",   "猛虎队", "勇士",   "飞鹰队", "骑士",   "巨人队", "战神",   "勇士队", "风暴",
        "骑士团", "闪电",   "战神队", "火箭",   "风暴队", "雷霆",   "闪电队", "先锋",   "火箭队", "卫士",   "雷霆队",
        "尖兵",   "先锋队", "劲旅",   "卫士队", "铁军",   "铁骑队", "神驹",   "旋风队", "旋风",   "烈焰队", "烈焰",
        "钢铁队", "钢铁",   "黄金队", "黄金",   "星辰队", "白银",   "银河队", "星辰",   "海鸥队", "银河",   "苍狼队",
        "海鸥",   "猎豹队", "信天",   "野牛队", "苍狼",   "黑马队", "猎豹",   "红魔队", "野牛",   "蓝军团", "黑马",
        "绿茵队", "白马",   "王者队", "红魔",   "霸主队", "蓝军",   "英豪队", "绿茵",   "豪门队", "金靴",   "新星队",
        "银靴",   "精英队", "金球",   "传奇队", "王者",   "荣耀队", "霸主",   "梦想队", "英豪",   "胜利队", "豪门",
        "远征军", "队",     "名门",   "征服者", "新星",   "联盟队", "明星",   "兄弟队", "少年",   "伙伴队", "青年",
        "飞龙队", "老将",   "蛟龙队", "精英",   "神龙队", "传奇",   "麒麟队", "荣耀",   "凤凰队", "梦想",   "朱雀队",
        "希望",   "玄武队", "光荣",   "白虎队", "胜利",   "青龙队", "凯旋",   "北极星", "远征",   "东方红", "征服",
        "南十字", "联盟",   "极光队", "同盟",   "朝阳队", "兄弟",   "流星队", "伙伴",   "彗星队", "之队",   "之星",
        "之光",   "之翼",   "之剑",   "之心",   "之魂",   "之王",   "之鹰",   "之狮",   "雄鹰",   "飞龙",   "蛟龙",
        "神龙",   "麒麟",   "凤凰",   "朱雀",   "玄武",   "白虎",   "青龙",   "北极",   "南极",   "东方",   "西域",
        "北方",   "南方",   "中原",   "江南",   "塞北",   "海港",   "港湾",   "码头",   "灯塔",   "城堡",   "要塞",
        "山丘",   "峡谷",   "平原",   "草原",   "森林",   "河谷",   "湖畔",   "海岸",   "半岛",   "群岛",   "高原",
        "沙漠",   "冰原",   "火山",   "极光",   "朝阳",   "夕阳",   "晨星",   "暮光",   "皓月",   "烈日",   "彩虹",
        "流星",   "彗星",   "狂潮",   "巨浪",
    };
    return tails;
}

// Short and mild: insults, and the spam that offers cheats and trading outside the game. Longer words come
// before the shorter ones they contain.
const std::vector<std::string>& LanguageBag::wordFilter() {
    // The order matters because a word masked early can no longer be found by a later entry. With
    // "笨蛋" ahead of a new entry "大笨蛋", the longer word would come out as "大**"; with the new entry
    // first it becomes "**" as a whole.
    static const std::vector<std::string> words = {
        "傻瓜",   "笨蛋", "白痴", "混蛋", "滚蛋", "去死", "废物", "垃圾", "王八蛋", "蠢货",
        "脑残",   "贱人", "滚开", "闭嘴", "猪头", "弱智", "外挂", "代练", "刷钻",   "私服",
        "加微信", "加QQ", "fuck", "Fuck", "FUCK", "shit", "Shit", "SHIT", "damn",   "bitch",
    };
    return words;
}

}  // namespace dugout
