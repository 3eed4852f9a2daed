#!/usr/bin/env python3
"""Writes the configuration table sources in resources/tables/ from the rules below.

Run by hand when the content changes; the output is committed. A fixed seed keeps every run identical, so a
change here shows as a readable change of the sources. All players, clubs and logos are invented.
"""
import json
import os
import random
import sys

# The sources' folder, or another given as the one argument (the build checks the output matches).
ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "resources", "tables")
rng = random.Random(20260611)


def write(name, header, rows):
    with open(os.path.join(ROOT, name + ".tsv"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\t".join(header) + "\n")
        for row in rows:
            assert len(row) == len(header), (name, row)
            f.write("\t".join(str(v) for v in row) + "\n")


def js(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"))


# ---------------------------------------------------------------- clubs and nations
NATIONS = [
    ("巴西", "55"), ("阿根廷", "54"), ("西班牙", "34"), ("德国", "49"), ("法国", "33"), ("意大利", "39"),
    ("英格兰", "44"), ("葡萄牙", "351"), ("荷兰", "31"), ("比利时", "32"), ("乌拉圭", "598"),
    ("哥伦比亚", "57"), ("克罗地亚", "385"), ("墨西哥", "52"), ("日本", "81"), ("韩国", "82"),
    ("中国", "86"), ("尼日利亚", "234"), ("塞内加尔", "221"), ("瑞典", "46"), ("丹麦", "45"), ("智利", "56"),
]
CLUBS = [
    (501, "北港流浪者"), (502, "银湾竞技"), (503, "红崖联队"), (504, "金穗城"), (505, "蓝峡体育"),
    (506, "雪松俱乐部"), (507, "灰岩矿工"), (508, "晨星联合"), (509, "铁桥工人"), (510, "白帆海员"),
    (511, "赤岭雄鹰"), (512, "青湖天鹅"), (513, "落日港"), (514, "双河竞技"), (515, "风车镇"),
    (516, "橡树谷"), (517, "黑石堡"), (518, "烈阳城"), (519, "云顶联"), (520, "南岸码头"),
]

# Transliterated parts: a given name and a surname of two or three invented syllable pairs, so that no
# combination names a real footballer.
GIVEN = ["安东", "马里奥", "卡洛斯", "卢卡", "马可", "阿兰", "伊万", "费利佩", "托马斯", "雨果", "埃里克", "丹尼尔",
         "拉斐尔", "塞尔吉", "奥斯卡", "尼科", "里卡多", "米格尔", "保罗", "西蒙", "乔纳斯", "迭戈", "阿德里安", "卢西奥",
         "马蒂亚斯", "伊萨克", "莱昂", "本杰明", "菲利克斯", "朱利安", "马克西", "维克多", "奥利弗", "亚历克斯", "恩佐",
         "达维德", "鲁本", "萨穆埃尔", "阿尔瓦", "法比奥"]
SYLLABLES = ["巴", "卡", "多", "雷", "维", "索", "洛", "塔", "米", "尼", "加", "科", "斯", "特", "诺", "萨", "贝", "莱",
             "奥", "蒙", "达", "罗", "韦", "瓦", "基", "伦", "费", "拉", "德", "兹", "皮", "图", "马", "佩", "利", "金"]


def surname():
    return "".join(rng.choice(SYLLABLES) for _ in range(rng.choice([2, 3, 3, 4])))


# East Asian players get names of their own nation's form.
EAST_ASIAN = {
    "中国": (["欧阳", "司马", "上官", "慕容", "诸葛", "东方", "皇甫", "尉迟", "宇文", "令狐"],
             ["振宇", "浩然", "子墨", "博文", "思远", "泽楷", "铭轩", "景行", "云帆", "知远", "承宇", "若谷"]),
    "日本": (["月岛", "白濑", "朝比", "神宫寺", "早乙女", "久远", "望月", "水无濑", "八云", "辉木"],
             ["翔太", "悠真", "苍介", "凉介", "拓海", "隼人", "莲", "阳斗", "奏多", "凑"]),
    "韩国": (["南宫", "皇甫", "鲜于", "独孤", "诸葛", "西门"],
             ["旼浩", "俊熙", "在勋", "成允", "泰亨", "智焕", "东旭", "宰元"]),
}


def person(used, nation=None):
    while True:
        if nation in EAST_ASIAN:
            family, given = EAST_ASIAN[nation]
            name = rng.choice(family) + rng.choice(given)
            if name not in used:
                used.add(name)
                return name
            continue
        name = rng.choice(GIVEN) + "·" + surname()
        if name not in used:
            used.add(name)
            return name


# ---------------------------------------------------------------- players
# Quality 0-8, strength of the base attributes by quality, and how many of each quality and position.
QUALITY_BASE = [30, 38, 46, 54, 62, 70, 77, 84, 92]
QUALITY_COUNT = [20, 28, 36, 44, 48, 44, 36, 28, 20]  # 304 footballers
POSITION_CYCLE = [3, 2, 1, 0, 2, 1, 3, 1, 2, 3]
STAGES = list(range(1, 41))
COPIES = [1001, 1002, 1003, 2001, 2002, 3001, 3002]


def attributes(position, base):
    def near(weight):
        return max(10, int(base * weight * 100 + rng.randint(-250, 250)))
    w = {
        0: (0.35, 0.35, 0.6, 0.55, 0.5, 0.5, 1.05, 1.0),
        1: (0.5, 0.55, 0.75, 0.8, 1.0, 1.0, 0.2, 0.2),
        2: (0.75, 0.8, 1.0, 0.95, 0.7, 0.65, 0.2, 0.2),
        3: (1.05, 1.0, 0.7, 0.9, 0.35, 0.35, 0.2, 0.2),
    }[position]
    shoot, brk, pas, vel, inter, slide, save, hit = (near(x) for x in w)
    return shoot, brk, pas, vel, inter, slide, save, hit


def player_rows():
    used = set()
    rows = []
    pid = 1001
    for quality, count in enumerate(QUALITY_COUNT):
        for i in range(count):
            position = POSITION_CYCLE[(i + quality) % len(POSITION_CYCLE)]
            if i < 3:
                position = [0, 1, 2, 3][(i + quality) % 4] if i else 0
            base = QUALITY_BASE[quality]
            shoot, brk, pas, vel, inter, slide, save, hit = attributes(position, base)
            nation, nation_id = NATIONS[rng.randrange(len(NATIONS))]
            club_id, club = CLUBS[rng.randrange(len(CLUBS))]
            height = rng.randint(168, 194) if position else rng.randint(184, 198)
            weight = height - rng.randint(100, 112)
            produce = sorted(rng.sample(STAGES, rng.randint(0, 3))) if quality < 6 else []
            if quality >= 5 and rng.random() < 0.4:
                produce.append(rng.choice(COPIES))
            chip_produce = sorted(rng.sample(STAGES, rng.randint(1, 3))) if 3 <= quality <= 7 else []
            salary = 2 + quality * 2 + rng.randint(0, 2)
            price = (quality + 1) ** 2 * 1000
            rows.append([pid, person(used, nation), club, nation, nation_id, position, height, weight,
                         shoot, brk, (shoot + brk) // 2, pas, vel, (pas + vel) // 2, inter, slide, (inter + slide) // 2,
                         save, hit, (save + hit) // 2, quality, "", "", pid, "1" if quality >= 6 else "", 1,
                         price // 10, rng.randint(1, 30), price, salary, "", "", "", club_id, js(produce),
                         js(chip_produce)])
            pid += 1
    # Football babies feed training; coin cards are sold for coins; activity cards come from events.
    babies = ["小雪", "小晴", "小悠", "小樱", "小萌", "小蓝", "小柚", "小诺", "小星", "小月"]
    for i, name in enumerate(babies):
        quality = [1, 2, 3, 4, 5, 1, 2, 3, 4, 6][i]
        rows.append([1901 + i, "足球宝贝·" + name, "", "", "", 0, "", "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                     quality, "", "", 1901 + i, "", 2, 0, 0, (quality + 1) * 500, 0, "", "", "", 0, js([]), js([])])
    for i, (name, quality) in enumerate([("铜币卡", 1), ("银币卡", 2), ("金币卡", 3), ("钻石币卡", 5)]):
        rows.append([1951 + i, name, "", "", "", 0, "", "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                     quality, "", "", 1951 + i, "", 3, 0, 0, 5000 * (i + 1) ** 2, 0, "", "", "", 0, js([]), js([])])
    used_activity = set(used)
    for i in range(6):
        quality = [5, 6, 6, 7, 7, 8][i]
        position = [3, 2, 1, 0, 3, 2][i]
        base = QUALITY_BASE[quality] + 3
        shoot, brk, pas, vel, inter, slide, save, hit = attributes(position, base)
        club_id, club = CLUBS[i]
        rows.append([1971 + i, person(used_activity), club, NATIONS[i][0], NATIONS[i][1], position, 182, 76,
                     shoot, brk, (shoot + brk) // 2, pas, vel, (pas + vel) // 2, inter, slide, (inter + slide) // 2,
                     save, hit, (save + hit) // 2, quality, "", "", 1971 + i, "1", 0, 0, 10 + i, 0,
                     2 + quality * 2, "", "", "", club_id, js([]), js([])])
    return rows


PLAYER_HEADER = ["playerId", "name", "teamName", "nationality", "nationId", "position", "height", "weight", "shoot",
                 "breakThrough", "attack", "pass", "velocity", "organize", "interception", "slideTackle", "defense",
                 "save", "hitOut", "goalkeep", "quality", "unused21", "unused22", "logoId", "isPlaySignAnim", "type",
                 "scoutFp", "number", "price", "salary", "unused30", "unused31", "unused32", "teamid",
                 "playerProduce", "chipProduce"]


def player_config_rows():
    rows = []
    for q in range(9):
        base = {"maxGrade": 20 + q * 10, "upgradeCapRatio": 1500 + q * 100, "equipStorageSize": min(4, 1 + q // 2),
                "breakFp": 20000 * (q + 1), "needChipCount": 10 + q * 10, "gainChipCount": max(1, q * 2),
                "breakSalaryRatio": 2, "upgradeFkRatioA": 2 + q, "upgradeFkRatioB": 4 + 2 * q,
                "breakColor": min(8, q + 1)}
        steps = {str(s): 1000 * (q + 1) * s for s in range(1, 26)}
        exchange = {"chip_count": 20 + 10 * q, "prop_count": 1 + q // 3, "player_exp": 5000 * (q + 1),
                    "improve_rate": 50 + 5 * q}
        rows.append([q + 1, q, js(base), "", js(steps), js(exchange)])
    return rows


def group_rows(players):
    names = ["铁血后防", "中场发动机", "锋线双子", "门神与中卫", "边路快马", "同城德比", "老将传承", "青春风暴",
             "南美桑巴", "欧陆战车", "攻守兼备", "定位球专家", "反击利刃", "控球大师", "高空霸主", "禁区杀手",
             "铜墙铁壁", "黄金一代", "师徒情深", "换人奇兵", "十字军团", "钢铁意志", "全能之翼", "破门时刻"]
    by_quality = {}
    for p in players:
        if p[25] == 1:
            by_quality.setdefault(p[20], []).append(p[0])
    rows = []
    for i, name in enumerate(names):
        quality = 2 + i % 7
        pool = by_quality[quality]
        members = rng.sample(pool, 2 + i % 3)
        type_ = [1, 1, 5, 6, 7, 1, 2, 3, 4][i % 9]
        value = 3 + (i % 5) * 2
        desc = "同时上场{}名组合球员，球队实力提升{}%".format(len(members), value)
        rows.append([101 + i, name, js(members), type_, value, desc])
    # Single stars, named for their kind, and one five-man line: picked in table order, so the rows above
    # and every table after them stay as they were.
    names_by_id = {p[0]: p[1] for p in players}
    singles = [("巅峰", by_quality[8][0], 5, 4), ("巅峰", by_quality[8][1], 6, 4), ("传奇", by_quality[7][0], 1, 3),
               ("传奇", by_quality[7][1], 7, 3)]
    for k, (kind, member, type_, value) in enumerate(singles):
        rows.append([125 + k, "{}·“{}”".format(kind, names_by_id[member]), js([member]), type_, value,
                     "该球员上场，球队实力提升{}%".format(value)])
    five = by_quality[6][:5]
    rows.append([129, "五虎将", js(five), 1, 12, "同时上场5名组合球员，球队实力提升12%"])
    return rows


# ---------------------------------------------------------------- props
# What a prop used from the bag gives, as a row of the reward table (id 1000 + the prop id); the client reads
# neither column, the server both. A star pack instead draws one card of at least its quality.
def prop_uses():
    uses = {}
    for i in range(7):
        uses[42 + i] = {"trainPoint": 50 * (i + 1)}
    uses[49] = {"fp": 10000}
    uses[50] = {"fp": 100000}
    for i, fp in enumerate([500, 800, 1200, 2000, 3000]):
        uses[97 + i] = {"fp": fp}
    for i, n in enumerate([10, 60, 300, 680, 1280]):
        uses[134 + i] = {"fk": n}
    # The lucky bag's coupons are drawn up to this many.
    uses[198] = {"fk": 100}
    return uses


PROP_USE_REWARD = 1000
STAR_PACK_QUALITY = {202: 3, 203: 4, 204: 5, 205: 6}


def prop_rows():
    props = []
    uses = prop_uses()

    def prop(pid, name, summary, price, category, type_=0, grade=1, discount=100, on_sale=0, hidden=""):
        props.append([pid, name, summary, price, grade, discount, category,
                      PROP_USE_REWARD + pid if pid in uses else "", hidden, len(props) + 1, 0, 0, 0, 24, type_,
                      STAR_PACK_QUALITY.get(pid, ""), 0, 0, 0, 0, 0, on_sale, js([])])

    for i, (n, e) in enumerate([("初级经验卡", 500), ("中级经验卡", 2000), ("高级经验卡", 5000), ("特级经验卡", 12000),
                                ("传奇经验卡", 30000), ("训练手册", 800), ("战术笔记", 3000), ("冠军秘籍", 20000)]):
        # Player experience props are shown by no screen (neither bag tab lists them, training feeds on
        # cards), so none is sold and no reward gives one.
        prop(27 + i, n, "为球员增加{}点经验".format(e), 10 + i * 15, 3)
    for i, (n, e) in enumerate([("教练笔记", 300), ("战术板", 1200), ("执教心得", 3000), ("教练手册", 6000),
                                ("大师讲义", 12000), ("名帅回忆录", 25000), ("执教圣典", 50000)]):
        prop(35 + i, n, "为教练增加{}点经验".format(e), 20 + i * 20, 4)
    for i in range(7):
        prop(42 + i, "训练点礼包{}".format("ⅠⅡⅢⅣⅤⅥⅦ"[i]), "使用后获得{}训练点".format(50 * (i + 1)), 10 * (i + 1), 1)
    prop(49, "小袋金币", "使用后获得10000金币", 20, 1, on_sale=1)
    prop(50, "大袋金币", "使用后获得100000金币", 180, 1, on_sale=1)
    for i, n in enumerate(["旧球鞋", "破损护腿板", "褪色队旗", "签名足球", "纪念奖杯"]):
        prop(97 + i, n, "可出售换取金币", 0, 1)
    prop(102, "超级经验卡", "为球员增加100000点经验", 300, 3)
    prop(103, "名帅手札", "为教练增加100000点经验", 300, 4)
    # A whole number of coupons a piece, so that the shop's card, its dialog and its confirmation agree.
    prop(116, "喇叭", "在喇叭频道发言，全服玩家都能看到", 15, 1, discount=80, on_sale=1)
    prop(117, "补签卡", "可补签一天的每日签到", 10, 2, on_sale=1)
    prop(118, "VIP周卡", "使用后七天内享受VIP1特权", 60, 1)
    for i, n in enumerate([10, 60, 300, 680, 1280]):
        prop(134 + i, "{}点券礼包".format(n), "使用后获得{}点券".format(n), 0, 1)
    prop(143, "竞技场挑战券", "增加一次竞技场挑战次数", 10, 1)
    prop(144, "特训卡", "立即完成一次特训", 20, 1)
    prop(145, "球迷见面券", "立即完成一次球迷活动", 20, 1)
    prop(152, "金球", "幸运摇奖机使用的货币", 10, 1, on_sale=1)
    prop(188, "竞猜券", "参与真实比赛竞猜所需的奖券", 5, 1, on_sale=1)
    prop(189, "体力药剂", "使用后体力回满", 40, 1, on_sale=1)
    prop(190, "射门技能书", "提升射门技能所需的技能书", 30, 3, on_sale=1)
    for i, n in enumerate(["金币宝箱", "经验宝箱", "训练宝箱", "装备宝箱", "碎片宝箱"]):
        prop(192 + i, n, "购买后立即开启，获得{}".format(n[:2]), 50 + 30 * i, 6, discount=[100, 80, 100, 100, 100][i],
             on_sale=1)
    prop(198, "点券福袋", "使用后随机获得点券", 0, 1)
    prop(199, "球会徽章", "用于球会贡献与兑换", 2, 1)
    prop(200, "球会徽章礼包", "内含100枚球会徽章", 180, 6, discount=75, on_sale=1)
    for i, n in enumerate(["球星卡包", "高级球星卡包", "巅峰球星卡包", "传奇球星卡包"]):
        prop(202 + i, n, "开启后随机获得一名{}球员".format(["蓝色以上", "紫色以上", "橙色以上", "红色以上"][i]),
             [100, 300, 800, 2000][i], 6)
    prop(206, "灵魂尘", "足球宝贝升级所需材料", 5, 3)
    props.sort(key=lambda r: r[0])
    return props


PROP_HEADER = ["equipmentId", "name", "summary", "price", "grade", "discount", "category", "useReward", "isHidden",
               "propOrder", "curRepoNum", "maxRepoNum", "startHour", "endHour", "type", "packQuality", "needPropId",
               "numByFk", "numOfFk", "numByFp", "numOfFp", "onSale", "selling"]


# ---------------------------------------------------------------- equipment
SLOTS = {1: ("球衣", ("pass", "velocity")), 2: ("球裤", ("interception", "slideTackle")),
         3: ("手套", ("save", "hitOut")), 4: ("球鞋", ("shoot", "breakThrough"))}
SERIES = ["训练", "青训", "联赛", "精英", "职业", "冠军", "荣耀", "传奇", "王者"]
ATTRS = ["shoot", "breakThrough", "pass", "velocity", "interception", "slideTackle", "save", "hitOut"]
ATTR_NAMES = {"pass": "传球", "velocity": "速度", "interception": "拦截", "slideTackle": "铲球", "save": "扑救",
              "hitOut": "出击", "shoot": "射门", "breakThrough": "突破"}
# Nine quality levels; a piece's attributes grow by its coefficient at each.
COEFFICIENTS = js([50, 60, 70, 80, 90, 100, 115, 130, 150])
JUNK = [("破旧护腿", "磨破的护腿"), ("旧球袜", "穿旧的球袜"), ("断了的鞋带", "断了的鞋带")]


def equipment_rows(players):
    rows = []
    eid = 3001
    for slot, (slot_name, pair) in SLOTS.items():
        for tier, series in enumerate(SERIES):
            last = tier == len(SERIES) - 1
            values = {a: 0 for a in ATTRS}
            values[pair[0]] = 40 + 20 * tier
            values[pair[1]] = 30 + 15 * tier
            rows.append([eid, series + slot_name, "{}，提升{}".format(series + slot_name, "与".join(
                ATTR_NAMES[a] for a in pair)), tier + 1, slot, 0 if last else 200 * (tier + 1), COEFFICIENTS] +
                [values[a] for a in ATTRS] + [
                js([(10 + 5 * tier) * (q + 1) for q in range(9)]), js([500 * (q + 1) for q in range(9)]),
                0, 0, 0, 0, 0, 1, 2000 * (tier + 1), 0, ""])
            eid += 1
    # Exclusive pieces for some of the best cards, each in nine levels; the first level is the one made.
    stars = [p for p in players if p[25] == 1 and p[20] >= 7][:8]
    eid = 3101
    for i, p in enumerate(stars):
        slot = [4, 1, 2, 3][p[5]] if p[5] in (0, 1, 2, 3) else 4
        slot_name, pair = SLOTS[slot]
        material = {"props": [{"id": 206, "count": 20 + 10 * i}], "equipments": [
            {"type": slot, "quality": 3, "count": 2}, {"type": slot, "quality": 4, "count": 1}],
            "fp": 50000 + 10000 * i, "chip_num": 10 + 2 * i}
        for level in range(1, 10):
            values = {a: 0 for a in ATTRS}
            values[pair[0]] = 100 + 40 * (level - 1)
            values[pair[1]] = 70 + 30 * (level - 1)
            rows.append([eid, p[1].split("·")[-1] + "专属" + slot_name, "专属装备，为{}带来额外加成".format(
                p[1].split("·")[-1]), level, slot, 0 if level == 9 else 300 * level, COEFFICIENTS] +
                [values[a] for a in ATTRS] + [
                js([(10 + 10 * level) * (q + 1) for q in range(9)]), js([1000 * (q + 1) for q in range(9)]),
                0, 0, 0, 0, 0, 0, 0, p[0], js(material) if level == 1 else ""])
            eid += 1
    # Pieces that are only sold.
    for i, (name, what) in enumerate(JUNK):
        rows.append([3201 + i, name, what + "，只能卖掉换些金币", 1, 0, 0, COEFFICIENTS] + [0] * len(ATTRS) +
                    [js([0] * 9), js([300] * 9), 0, 0, 0, 0, 0, 0, 300, 0, ""])
    return rows


EQUIP_HEADER = ["equipmentId", "name", "summary", "grade", "type", "levelUpExp", "propertyCoefficients"] + ATTRS + [
    "propertyProvideExps", "propertySaleFps", "needPropId", "numByFk", "numOfFk", "numByFp", "numOfFp", "onSale",
    "price", "exclusivePlayerId", "material"]


# ---------------------------------------------------------------- rewards, awards, missions, packages
# The first stages' rewards: the club's level comes up at the pace of the first hour.
FIRST_REWARD_TEAM_EXP = [100, 200, 400, 500, 150]


def reward_rows(players):
    general = [p[0] for p in players if p[25] == 1]
    rows = []
    for rid in range(1, 121):
        tier = (rid - 1) % 10
        fp = 2000 * (tier + 1) if rid % 3 else 0
        fk = 10 * (tier + 1) if rid % 4 == 0 else 0
        props = [{"id": rng.choice([44, 134, 45, 42, 43, 49, 116, 152, 189]), "count": 1 + tier // 3, "rate": 100}] \
            if rid % 2 == 0 else []
        chips = [{"id": rng.choice(general[100:250]), "count": 2 + tier}] if rid % 5 == 0 else []
        equip = [{"id": 3001 + rng.randrange(24), "count": 1, "rate": 100}] if rid % 7 == 0 else []
        cards = [rng.choice(general[:120])] if rid % 11 == 0 else []
        team_exp = FIRST_REWARD_TEAM_EXP[rid - 1] if rid <= len(FIRST_REWARD_TEAM_EXP) else 50 * (tier + 1)
        rows.append([rid, 1, fp, fk, team_exp, 100 * (tier + 1), 10 * tier, js(props), js(chips), "",
                     5 * tier, 2 * tier, js(equip), "", js(cards), 10 if rid > 100 else 0, 5 if rid > 100 else 0])
    for pid, use in sorted(prop_uses().items()):
        rows.append([PROP_USE_REWARD + pid, 2, use.get("fp", 0), use.get("fk", 0), 0, 0, use.get("trainPoint", 0),
                     js([]), js([]), "", 0, 0, js([]), "", js([]), 0, 0])
    return rows


REWARD_HEADER = ["id", "type", "fp", "fk", "teamExp", "playerExp", "trainPoint", "props", "playerChip", "unused9",
                 "tacticalIntegral", "prestige", "equipment", "unused13", "player", "unionContribution",
                 "unionPrestige"]


def award_rows():
    rows = []
    for stage in STAGES + COPIES:
        legend = stage >= 1000
        award = [{"type": 3, "goodsId": 3001 + (stage % 24)}] if stage % 5 == 0 or legend else []
        if stage % 3 == 0:
            award.append({"type": 1, "goodsId": 27 + stage % 4})
        rows.append([stage, 2 if legend else 1, stage, 0 if stage % 10 else 20, 500 + stage * 100, 30 + stage * 5,
                     stage, stage // 2, "", 1, js(award) if award else ""])
    return rows


AWARD_HEADER = ["id", "catalog", "sub_catalog", "fk", "fp", "exp", "tac_integral", "prestige", "unused8",
                "down_type", "award"]


# Where a task's go button sends the player: a link in the form the game's link commands read. A task
# with nowhere to go (a loudspeaker shout, the first tutorial step) has no link, so its button stays off.
NAVIGATION = {
    "circuit": ("startCircuit", "前往闯关"), "lineup": ("openLineupPanel", "调整阵容"),
    "equip": ("openBagPanel", "查看装备"), "chip": ("getCard", "前往招募"), "friend": ("openFriendPanel", "查看好友"),
    "arena": ("competitionPanel", "前往竞技"), "market": ("getCard", "前往招募"), "coach": ("openCoachPanel", "前往教练"),
    "break": ("playerPromtion", "前往突破"), "sign": ("openSignPanel", "前往签到"),
    "training": ("openTrainingPanel", "前往训练"), "friendly": ("openFriendPKPanel", "前往友谊赛"),
    "union": ("openUnionPanel", "前往球会"), "guide_2": ("openLineupPanel", "调整阵容"),
    "guide_3": ("openTrainingPanel", "前往训练"), "promotion": ("playerPromtion", "前往训练"),
}


def navigation(kind):
    if kind not in NAVIGATION:
        return ""
    command, label = NAVIGATION[kind]
    return "<a href='event:{}'>{}</a>".format(command, label)


def mission_rows():
    rows = []
    # The main line: stage after stage, with the lineup and a training taught between them.
    # (name, club level, property, its parameter, description, purpose, navigation); a stage's own texts
    # are written from its number.
    main = [("初出茅庐", 0, 10, 1), ("首战告捷", 2, 11, 2),
            ("组建阵容", 3, 60, 1, "派一名替补上场，组建自己的首发阵容", "调整一次首发阵容", "lineup"),
            ("联赛新星", 4, 12, 3),
            ("球员训练", 5, 61, 1, "用其他球员卡训练一名球员，提升他的等级", "训练一次球员", "promotion"),
            ("挑战强敌", 5, 13, 4), ("升级球队", 7, 14, 5), ("冲击冠军", 9, 15, 6), ("传奇之路", 12, 16, 7),
            ("称霸联赛", 15, 17, 8)]
    for i, (name, level, prop, param, *texts) in enumerate(main):
        description, purpose, nav = texts or ("完成{}，为球队打下基础".format(name), "通关第{}个关卡".format(param),
                                               "circuit")
        rows.append([1001 + i, 1, 0, level, 0, 1000 + i if i else 0, prop, js([param]), 1 + i, name, description,
                     purpose, navigation(nav)])
    # Each branch and daily mission opens with the feature it is played in, and counts to the number its goal
    # names: (name, property, navigation, goal, level, purpose).
    branch = [("阵容强化", 20, "lineup", 1, 5, "上阵11名球员"), ("装备达人", 21, "equip", 4, 13, "穿戴4件装备"),
              ("碎片收集", 22, "chip", 1, 9, "合成1名球员"), ("好友满堂", 23, "friend", 5, 11, "添加5名好友"),
              ("竞技新秀", 24, "arena", 3, 14, "竞技场获胜3次"), ("招募球星", 25, "market", 10, 15, "招募10次"),
              ("教练上任", 26, "coach", 1, 17, "雇佣1名教练"), ("突破极限", 27, "break", 1, 19, "突破1名球员")]
    for i, (name, prop, nav, goal, level, purpose) in enumerate(branch):
        rows.append([2001 + i, 2, 0, level, 0, 0, prop, js([goal]), 21 + i, name,
                     "完成{}任务可获得丰厚奖励".format(name), purpose, navigation(nav)])
    daily = [("每日签到", 30, "sign", 1, 3, "完成1次签到"), ("日常训练", 31, "training", 3, 11, "训练球员3次"),
             ("联赛征战", 32, "circuit", 5, 3, "进行5场联赛"), ("竞技场挑战", 33, "arena", 3, 14, "挑战竞技场3次"),
             ("友谊赛", 34, "friendly", 2, 7, "进行2场友谊赛"), ("球员招募", 35, "market", 1, 3, "招募1次"),
             ("装备强化", 36, "equip", 1, 13, "强化装备1次"), ("喇叭喊话", 37, "chat", 1, 6, "使用1次喇叭")]
    for i, (name, prop, nav, goal, level, purpose) in enumerate(daily):
        rows.append([3001 + i, 3, 0, level, 0, 0, prop, js([goal]), 41 + i, name,
                     "每日任务，次日零点重置", purpose, navigation(nav)])
    union = [("加入球会", 141, "union", 1, "加入一个球会"), ("球会特训", 142, "union", 3, "完成3次球会训练"),
             ("摘星行动", 143, "circuit", 10, "获得10颗联赛星"), ("好友助攻", 144, "friend", 2, "助攻好友2次"),
             ("扫荡竞技场", 145, "arena", 3, "扫荡竞技场3次")]
    for i, (name, prop, nav, goal, purpose) in enumerate(union):
        rows.append([4001 + i, 3, 0, 10, 0, 0, prop, js([goal]), 101 + i, name,
                     "球会任务，完成后获得球会贡献", purpose, navigation(nav)])
    for i, (name, lvl) in enumerate([("新手引导", 1), ("初识阵容", 2), ("第一次训练", 3)]):
        rows.append([5001 + i, 7, 0, lvl, 0, 5000 + i if i else 0, 50 + i, "", 61 + i, name, "跟随引导熟悉游戏",
                     name, navigation("guide_{}".format(lvl))])
    return rows


MISSION_HEADER = ["id", "category", "openActivity", "levelLimit", "curLevelLimit", "limitMissionId", "property",
                  "prams", "rewardId", "name", "description", "purpose", "navigation"]


def package_rows():
    rows = []
    pid = 1
    for grade in [5, 10, 15, 20, 25, 30, 40, 50]:
        rows.append([pid, 1, "", 0, grade, 0, 70 + pid, "球队达到{}级即可领取".format(grade), "{}级礼包".format(grade), 192])
        pid += 1
    for day in range(1, 8):
        rows.append([pid, 11, "", day, 0, 0, 80 + day, "首周第{}天登录即可领取".format(day), "第{}天礼包".format(day),
                     [49, 27, 116, 189, 152, 28, 202][day - 1]])
        pid += 1
    for vip in range(1, 6):
        rows.append([pid, 5, "1", 0, vip, 0, 90 + vip, "VIP{}每日可领取一次".format(vip), "VIP{}每日礼包".format(vip), 134 + vip - 1])
        pid += 1
    rows.append([pid, 3, "", 0, 0, 0, 98, "首次充值任意金额即可领取", "首充礼包", 203]); pid += 1
    rows.append([pid, 6, "", 0, 0, 0, 99, "注册次日登录即可领取", "次日礼包", 50]); pid += 1
    rows.append([pid, 2, "", 0, 0, 3, 100, "输入礼包码领取", "媒体礼包", 117]); pid += 1
    rows.append([pid, 9, "1", 0, 0, 0, 111, "每天12点至14点可领取体力", "午间体力", 189]); pid += 1
    rows.append([pid, 13, "", 0, 1, 0, 112, "新加入的球队专属礼包", "新人礼包", 192]); pid += 1
    rows.append([pid, 14, "", 0, 0, 0, 113, "通关世界杯挑战即可领取", "世界杯纪念礼包", 204]); pid += 1
    rows.append([pid, 15, "1", 0, 0, 0, 114, "月卡有效期内每日可领取", "月卡礼包", 136]); pid += 1
    rows.append([pid, 16, "1", 0, 0, 0, 115, "至尊月卡有效期内每日可领取", "至尊月卡礼包", 137]); pid += 1
    rows.append([pid, 12, 1, 0, 0, 0, 111, "Brio会员每日可领取", "会员礼包", 189]); pid += 1
    return rows


PACKAGE_HEADER = ["id", "type", "isDaily", "limitValue", "limitGrade", "limitCodeId", "rewardId", "description",
                  "name", "iconIndex"]

VIP_HEADER = ["id", "level", "value", "dailyFillFbCount", "quickFinishlimit", "extraFbCount", "extraSubstitute",
              "extra_salary", "auto_receive_badge", "badge_count", "exercise_time", "sponsor_count",
              "fan_interaction_count", "equip_rate", "trans_provider_num", "challenge_double_integral",
              "add_challenge_times", "exp_multiple", "open_auto_scout", "open_customize_equipment", "open_scout_five",
              "open_sd", "open_double", "upgrade_award_config", "daily_award_config"]


def vip_rows():
    rows = []
    for level, value in enumerate([0, 100, 500, 2000, 5000, 10000]):
        rows.append([level + 1, level, value, 2 + level, level * 2, level, level, level * 5, 1 if level >= 3 else 0,
                     level * 10, level * 30, level, level, level * 5, level, 1 if level >= 2 else 0, level, 100 + level * 10,
                     1 if level >= 1 else 0, 1 if level >= 4 else 0, 1 if level >= 2 else 0, 1 if level >= 3 else 0,
                     1 if level >= 5 else 0,
                     js([{"id": 134 + min(level, 4), "count": 1}] if level else []),
                     js([{"id": 49, "count": level}] if level else [])])
    return rows


LOGOS = ["雄狮", "猛虎", "飞鹰", "苍狼", "猎豹", "巨熊", "战马", "蛟龙", "凤凰", "麒麟", "白鲨", "黑豹", "烈焰", "闪电",
         "星辰", "皓月", "骄阳", "冰川", "高山", "巨浪", "盾牌", "利剑", "皇冠", "城堡", "灯塔", "铁锚", "橡树", "枫叶",
         "麦穗", "齿轮", "火箭", "帆船", "足球", "奖杯", "金靴", "号角", "战旗", "罗盘", "钻石", "宝剑"]


def logo_rows():
    rows = []
    for i, name in enumerate(LOGOS):
        how = "创建球队时可选" if i < 8 else ("世界杯挑战获胜后获得" if i >= 30 else "达成成就后解锁")
        rows.append([101 + i, 9001 + i, "", name + "队徽", "{}。{}".format(how, "象征" + name + "般的球队精神")])
    return rows


# ---------------------------------------------------------------- world cup
WC_TEAMS = [
    ("巴西", "Brazil", 355, 1), ("墨西哥", "Mexico", 341, 1), ("克罗地亚", "Croatia", 346, 1), ("喀麦隆", "Cameroon", 348, 1),
    ("荷兰", "Netherlands", 351, 2), ("智利", "Chile", 357, 2), ("西班牙", "Spain", 350, 2), ("澳大利亚", "Australia", 373, 2),
    ("哥伦比亚", "Colombia", 358, 3), ("希腊", "Greece", 353, 3), ("科特迪瓦", "Ivory Coast", 349, 3), ("日本", "Japan", 372, 3),
    ("乌拉圭", "Uruguay", 359, 4), ("哥斯达黎加", "Costa Rica", 342, 4), ("英格兰", "England", 344, 4), ("意大利", "Italy", 345, 4),
    ("瑞士", "Switzerland", 361, 5), ("厄瓜多尔", "Ecuador", 362, 5), ("法国", "France", 347, 5), ("洪都拉斯", "Honduras", 343, 5),
    ("阿根廷", "Argentina", 354, 6), ("波黑", "Bosnia", 363, 6), ("伊朗", "Iran", 371, 6), ("尼日利亚", "Nigeria", 364, 6),
    ("德国", "Germany", 352, 7), ("葡萄牙", "Portugal", 356, 7), ("加纳", "Ghana", 365, 7), ("美国", "USA", 340, 7),
    ("比利时", "Belgium", 360, 8), ("阿尔及利亚", "Algeria", 366, 8), ("俄罗斯", "Russia", 367, 8), ("韩国", "Korea", 368, 8),
    # The team the player unlocks with a first title: it stands in the draw in the place of 358, whose
    # group and fixtures it takes, and has none of its own.
    ("中国", "China", 382, 3),
]
WC_CHINA, WC_STAND_IN = 382, 358


def wc_team_rows(players):
    stars = [p[0] for p in players if p[25] == 1 and p[20] >= 5]
    rows = []
    for i, (name, en, team_id, group) in enumerate(WC_TEAMS):
        difficulty = 1 + (i * 7) % 4
        needed = rng.sample(stars, 2) if difficulty >= 3 else []
        card = rng.choice(stars)
        # Offered in the team choice: every third team, and never the unlocked one, which joins by itself.
        offered = 1 if i % 3 == 0 and team_id != WC_CHINA else 2
        rows.append([i + 1, name, en, team_id, 131 + (i % 10), 101 + 8 + (i % 22),
                     card, js([card, 5 + difficulty * 5]), difficulty, "[" + ",".join(str(n) for n in needed) + "]",
                     [0, 50, 100, 200, 300][difficulty], group, offered])
    return rows


WC_TEAM_HEADER = ["id", "name", "nameEn", "teamId", "award1", "award2", "award3", "award4", "difficulty", "needPIds",
                  "buyMoney", "group", "type"]


def wc_calendar_rows():
    # Dates are year/month/day with the month counted from 0: "2014/5/12" is the 12th of June.
    rows = []
    fid = 1
    by_group = {}
    for name, en, team_id, group in WC_TEAMS:
        if team_id != WC_CHINA:
            by_group.setdefault(group, []).append(team_id)
    pairs = [(0, 1), (2, 3), (0, 2), (3, 1), (3, 0), (1, 2)]
    for g_index, group in enumerate(range(1, 9)):
        teams = by_group[group]
        for round_, (a, b) in enumerate(pairs):
            day = 12 + g_index // 2 + round_ // 2 * 5
            month, day = (5, day) if day <= 30 else (6, day - 30)
            rows.append([fid, "2014/{}/{}".format(month, day), "", teams[a], teams[b]])
            fid += 1
    # The knockout days, whose sides the draw decides: the last sixteen, the quarter-finals, the semi-finals,
    # the third-place match and the final.
    days = [(5, 28), (5, 28), (5, 29), (5, 29), (5, 30), (5, 30), (6, 1), (6, 1),
            (6, 4), (6, 4), (6, 5), (6, 5), (6, 8), (6, 9), (6, 12), (6, 13)]
    for month, day in days:
        rows.append([fid, "2014/{}/{}".format(month, day), "", 0, 0])
        fid += 1
    return rows


def wc_lineup_rows():
    rows = []
    for i, (name, en, team_id, group) in enumerate(WC_TEAMS):
        rows.append([team_id, 1 + (i * 5) % 3, 20 + (i * 3) % 40])
    return rows


def main():
    players = player_rows()
    write("t_player", PLAYER_HEADER, players)
    write("t_player_config", ["id", "quality", "baseData", "unused3", "breakUpgradeExp", "exchangeData"],
          player_config_rows())
    write("t_player_group_config", ["id", "name", "players", "type", "value", "desc"], group_rows(players))
    write("t_prop", PROP_HEADER, prop_rows())
    write("t_equipment", EQUIP_HEADER, equipment_rows(players))
    write("t_reward", REWARD_HEADER, reward_rows(players))
    write("t_award_config", AWARD_HEADER, award_rows())
    write("t_mission_define", MISSION_HEADER, mission_rows())
    write("t_package_center", PACKAGE_HEADER, package_rows())
    write("t_vip_config", VIP_HEADER, vip_rows())
    write("t_logo_rule", ["id", "logoId", "unused2", "logoName", "discreption"], logo_rows())
    write("t_world_cup_team_config", WC_TEAM_HEADER, wc_team_rows(players))
    write("t_world_cup_time_table", ["id", "date", "unused2", "team1", "team2"], wc_calendar_rows())
    write("t_lineup", ["teamId", "type", "grade"], wc_lineup_rows())
    write("t_config", ["id", "value"], settings_rows())


# ---------------------------------------------------------------- the server's settings
# The sandbox sends these at team login; the client keeps them (they are not packed).
def settings_rows():
    guide = [
        (1, 1, 1, "guide_task", "任务指引", "完成任务领取丰厚奖励，一步步熟悉玩法", 117),
        (2, 1, 1, "guide_lineup", "调整阵容", "在阵容中安排首发，提升球队实力", 604),
        (11, 2, 1, "guide_training", "球员训练", "消耗球员卡为主力球员提升等级", 1021),
        (12, 2, 13, "item_q_1257", "专属装备", "集齐材料，为球员合成专属装备", 5001),
        (13, 2, 1, "guide_fragment", "碎片合成", "集齐球员碎片合成球员卡，多余的球员分解成百搭碎片", 171),
        (21, 2, 1, "guide_sell", "出售球员", "把多余的球员卖掉换取金币", 703),
        (27, 2, 1, "guide_decompose", "分解球员", "把多余的球员分解成碎片，合成心仪的球员", 703),
        (31, 3, 1, "guide_circuit", "世界巡回", "挑战各地联赛，赢取星星与冠军", 702),
        (33, 3, 1, "guide_legend", "传奇副本", "挑战传奇球队，赢取橙色球员卡", 123),
        (32, 3, 8, "guide_friendly", "友谊赛", "与好友切磋，赢取声望", 610),
        (41, 4, 1, "guide_friends", "好友", "添加好友，互相助战", 610),
        (42, 4, 1, "guide_share", "分享战绩", "把称霸联赛、通关传奇的喜讯分享给好友", 1048),
        (51, 5, 1, "guide_market", "转会市场", "在市场中招募心仪的球员", 159),
        (52, 5, 1, "guide_market", "身价排行", "看看哪些球员的身价最高", 157),
        (53, 5, 1, "guide_slot", "幸运摇奖机", "消耗金球摇出比分，猜中真实比赛的比分瓜分奖池", 1000),
    ]
    settings = {
        1: {"timePerRecover": 6, "freeTimes": 1,
            "fkForFill": {str(n): p for n, p in enumerate([0, 20, 40, 60, 80, 100, 120, 150], start=1)}},
        16: {"normalCard": 0, "sutraCard": 100, "extremeCard": 280, "chipCard": 50, "extremeCardCount": 10},
        18: {"fpForUpgrade": 5000, "maxSkillPoint": 9,
             "skillGradeConfig": {str(l): "{},{}".format(b, p) for l, (b, p) in enumerate(
                 [(1, 110), (2, 100), (3, 90), (4, 80), (5, 70), (6, 60), (8, 50), (10, 40), (12, 30)], start=1)}},
        19: [30, 60, 120, 240, 480],
        20: [{"id": i, "property": (i - 1) % 4, "unlockGrade": [5 + 3 * i, 6 + 3 * i, 5 + 3 * i, 7 + 3 * i]}
             for i in range(1, 10)],
        21: [{"position": p, "ratio": r} for p, r in
             enumerate([[100, 40, 30, 20], [30, 100, 40, 20], [20, 40, 100, 40], [20, 30, 40, 100]])],
        22: [1000, 2000, 4000, 8000, 16000, 32000],
        24: {"addSalary": 10, "salaryCost": [50000, 100, 200, 300, 500, 800, 1000]},
        27: {"maxTimes": 5, "fkPerTime": 20},
        28: {"fkForDouble": 50, "maxTimes": 10, "fkPerTime": 20, "fkForReset": 10},
        30: {"free_grade": 15, "fkPerTime": 2},
        37: {"0": 2, "10": 3, "20": 5},
        38: {"needFp": 1000, "needProp": 1, "costContribution": [50, 100, 200, 400]},
        39: {"quality": {str(q): p for q, p in zip(range(1, 9), [50, 80, 100, 200, 400, 800, 1500, 3000])}, "player": {}},
        40: {"quality": {str(q): p for q, p in zip(range(1, 9), [5, 8, 10, 20, 40, 80, 150, 300])}},
        44: {"rate": 1500},
        46: {"boxNum": 40, "title": "绿茵传奇路", "leveal": 19, "leveal2": 29, "leveal3": 49,
             "freeTimes": {"n0": 2, "n1": 3, "n2": 3, "n3": 3}},
        47: {"layerConfigs": [{"layer": n, "circuitId": 500 + n} for n in range(1, 11)], "times": 1,
             "buyTimesCostFp": 50, "skipCostFp": 20000, "skipCostFk": 20, "skipCostFpLayer": 5,
             "skipCostFkLayer": 9},
        1001: {str(t): [10, 20, 30, 50, 80, 100] for t in range(1, 16)},
        1002: [101 + i for i in range(8)],
        1003: {"1971": 1001, "1972": 2001, "1973": 3001},
        1005: {"retired": True},
        1006: "",
        1007: [{"equipmentType": t, "qualityToCircuit": {str(q): 5 * q + t for q in range(1, 7)}} for t in range(1, 5)],
        1008: {"good": [1500, 1700, 1900, 2100, 2400], "great": [4000, 5000, 6000, 7000, 8000],
               "perfect": [9000, 11000, 13000, 15000, 16000]},
        2000: [{"id": i, "type": t, "openlv": lv, "icon": icon, "title": title, "desc": desc, "viewid": view}
               for i, t, lv, icon, title, desc, view in guide],
        2001: {"reward_hour": 21, "max_times": 15, "fkPerTime": 20},
    }
    return [[sid, js(value)] for sid, value in sorted(settings.items())]


if __name__ == "__main__":
    main()
