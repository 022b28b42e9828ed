"""The three dungeons: waves, drops, backgrounds and slot missions.

Difficulty and pay follow `depth`, the number of normal stages that lie behind a fight (0 to 20, fractional).
"""
from . import parts, relics
from .book import gold, jewels, medals, souls, tidy
from .monsters import REALMS, boss_id, monster_ids

STAGE_REALMS = (1, 2, 3, 4, 4, 5, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 6, 7, 7, 8)
FIRST_NIGHTMARE_STAGE = 11
SUB_STAGES = 5  # the last holds only the boss
STAGE_NAMES = {5: "Glimmerdeep Abyss", 7: "Frostfang Summit", 17: "The Last Dynasty", 19: "The World's Furnace"}

LEVEL_PER_DEPTH, LEVEL_PER_DEPTH_SQUARED = 3, 0.9
ELITE_LEVEL_FACTOR, ELITE_LEVEL_BONUS = 1.4, 3
GOLD_PER_KILL, GOLD_PER_LEVEL = 10, 1.5
ELITE_GOLD_FACTOR, BOSS_GOLD_FACTOR = 3, 8
RUN_MEDALS, RUN_MEDALS_PER_DEPTH, RUN_MEDALS_PER_DEPTH_SQUARED = 10, 35, 7
SOUL_STONE_PERCENT, MATERIAL_PERCENT = 35, 30

# The ground strip first, then ever more distant layers; the sky stands still.
BACKGROUND_SCROLL_SPEEDS = (1, 0.55, 0.2, 0)

GOLD_DUNGEON_SECONDS, GOLD_DUNGEON_ROUNDS, GOLD_DUNGEON_WAVES = 60, 8, 6
GOLD_DUNGEON_GOLD, GOLD_DUNGEON_GOLD_PER_LEVEL = 45, 12

BOSS_LEVELS = 6
BOSS_FIRST_DEPTH, BOSS_DEPTH_PER_BOSS, BOSS_DEPTH_PER_LEVEL = 1, 1.9, 1.2
BOSS_SPINS, BOSS_SPINS_PER_LEVEL = 10, 2

NORMAL, ELITE, BOSS = "NormalMonster", "SmallBossMonster", "BossMonster"


def monster_level(depth):
    return round(1 + LEVEL_PER_DEPTH * depth + LEVEL_PER_DEPTH_SQUARED * depth**2)


def kill_gold(depth):
    return GOLD_PER_KILL + GOLD_PER_LEVEL * (monster_level(depth) - 1)


def run_medals(depth):
    return RUN_MEDALS + RUN_MEDALS_PER_DEPTH * depth + RUN_MEDALS_PER_DEPTH_SQUARED * depth**2


def wave(stage, sub_stage, depth, monster, count=1, kind=NORMAL, second=0):
    level = monster_level(depth)
    return {
        "Stage": stage, "Substage": sub_stage, "MonsterType": kind, "MonsterCount": count, "MonsterId": monster,
        "MonsterLv": round(level * ELITE_LEVEL_FACTOR) + ELITE_LEVEL_BONUS if kind == ELITE else level,
        "Monster2Type": NORMAL if second else "None", "Monster2Id": second, "Monster2Lv": level if second else 0,
        "Gold": round(kill_gold(depth) * {NORMAL: 1, ELITE: ELITE_GOLD_FACTOR, BOSS: BOSS_GOLD_FACTOR}[kind])}


def drops(stage, kind):
    """Elites and bosses always drop, and drop more."""
    most = 2 + stage // 6 + {NORMAL: 0, ELITE: 1, BOSS: 3}[kind]
    return {"SoulStoneProb": SOUL_STONE_PERCENT if kind == NORMAL else 100, "SoulStoneMaxCount": most,
            "ItemDropProb": MATERIAL_PERCENT if kind == NORMAL else 100, "ItemDropMaxCount": most}


def line_up(realm, extra):
    """For each sub-stage, its (monster, waves, kind, second monster) rows; later stages have extra waves."""
    common, heavy, rear = monster_ids(realm)
    return (
        ((common, 3 + extra, NORMAL, 0), (heavy, 1, NORMAL, 0)),
        ((common, 1, NORMAL, 0), (heavy, 2 + extra, NORMAL, 0), (rear, 1, NORMAL, 0)),
        ((common, 1 + extra, NORMAL, rear), (rear, 1, NORMAL, 0), (heavy, 1, ELITE, 0)),
        ((common, 2, NORMAL, 0), (heavy, 1 + extra, NORMAL, rear)),
        ((boss_id(realm), 1, BOSS, 0),),
    )


def mission_row(stage, depth):
    pay, medal_pay = kill_gold(depth), run_medals(depth)
    return {"fight stage": stage, "gold min": tidy(4 * pay), "gold max": tidy(9 * pay),
            "jewel min": 2 + int(depth) // 5, "jewel max": 5 + int(depth) // 2,
            "medal min": tidy(3 + medal_pay / 20), "medal max": tidy(8 + medal_pay / 10)}


def write_normal_stage(book, stage, realm_number):
    realm = REALMS[realm_number]
    plain_name = realm.nightmare if stage >= FIRST_NIGHTMARE_STAGE else realm.name
    book.text(f"dungeon/name/{stage}", STAGE_NAMES.get(stage, plain_name))
    book.row("fightSceneBg", {
        "stage": stage, "ref stage": 0 if realm.background == stage else realm.background,
        "layer type": ["Scroll" if speed else "Fixed" for speed in BACKGROUND_SCROLL_SPEEDS],
        "scroll speed": BACKGROUND_SCROLL_SPEEDS})
    book.row("NormalDgnSlotMissions", mission_row(stage, stage - 0.5))
    for sub_stage, rows in enumerate(line_up(realm_number, (stage + 3) // 6), 1):
        depth = stage - 1 + (sub_stage - 1) / SUB_STAGES
        for row in rows:
            book.row("NormalDgnMonster", {**wave(stage, sub_stage, depth, *row), **drops(stage, kind=row[2])})
        book.row("NormalDungeonMedalConfigs", {"Stage": stage, "SubStage": sub_stage, "Count": round(run_medals(depth))})


def write_gold_dungeon(book, realm):
    """More waves than anyone can clear in the time. The monsters take the hero's level, and pay by it."""
    common, heavy, rear = monster_ids(realm)
    for lap in range(1, GOLD_DUNGEON_ROUNDS + 1):
        for monster, count, kind, second, pay in (
                (common, GOLD_DUNGEON_WAVES, NORMAL, 0, {}), (heavy, GOLD_DUNGEON_WAVES // 2, NORMAL, rear, {}),
                (rear, GOLD_DUNGEON_WAVES // 2, NORMAL, 0, {"HeroMedal": 3, "HeroMedalLv": 1}),
                (heavy, 1, ELITE, 0, {"TimePiece": 1})):
            book.row("GoldDgnMonster", {
                **wave(REALMS[realm].background, lap, 0, monster, count, kind, second),
                "Gold": GOLD_DUNGEON_GOLD, "GoldLv": GOLD_DUNGEON_GOLD_PER_LEVEL, **pay})


def boss_reward(realm, level, depth):
    trophy = relics.numbers_of(relics.TROPHY)[realm - 1]
    tier = min(parts.TIERS[-1], 1 + int(depth / 3))
    return (
        gold(tidy(60 * kill_gold(depth))), ("Relic", trophy, 1), souls((realm - 1) % 4 + 1, 6 + 3 * realm),
        ("PartsConsumItem", parts.material_number(tier, realm % 2), 8),
        medals(tidy(run_medals(depth))) if realm % 2 else jewels(20 + 5 * realm), ("Relic", trophy, 3),
    )[level - 1]


def write_boss_stage(book, number, realm):
    common, heavy, rear = monster_ids(number)
    book.text(f"fight/boss/stage name/{number}", f"Lair of {realm.boss[0].replace('The ', 'the ')}")
    book.text(f"fight/boss/stage short name/{number}", realm.boss[0])
    book.row("BossFightConfigs", {"BossStage": number, "CharResID": boss_id(number),
                                  "StageBgNumber": realm.background, "StageMaxCount": BOSS_LEVELS})
    first_depth = BOSS_FIRST_DEPTH + BOSS_DEPTH_PER_BOSS * (number - 1)
    book.row("BossDgnSlotMissions", mission_row(number, first_depth))
    for level in range(1, BOSS_LEVELS + 1):
        depth = first_depth + BOSS_DEPTH_PER_LEVEL * (level - 1)
        rows = (wave(level, 1, depth, common, 2 + level // 2), wave(level, 2, depth, heavy, 2, second=rear),
                wave(level, 3, depth, heavy, kind=ELITE), wave(level, 4, depth + 1, boss_id(number), kind=BOSS))
        for row in rows:
            book.row("BossDgnMonster", {"BossStageNumber": number, **row})
        kind, identity, count = boss_reward(number, level, depth)
        book.row("BossDungeonStageConfig", {
            "BossStage": number, "StageLevel": level, "SlotSpinCount": BOSS_SPINS + BOSS_SPINS_PER_LEVEL * level,
            "MonsterCount": sum(row["MonsterCount"] * (2 if row["Monster2Id"] else 1) for row in rows),
            "RewardType": kind, "RewardDefID": identity, "RewardCount": count})


def write_refills(book, table, prices):
    for attempt, price in enumerate(prices, 1):
        book.row(table, {"TryCount": attempt, "PriceUnit": "Jewel", "Price": price})
    return len(prices)


def write(book):
    for stage, realm in enumerate(STAGE_REALMS, 1):
        write_normal_stage(book, stage, realm)
    for number, realm in REALMS.items():
        write_gold_dungeon(book, number)
        write_boss_stage(book, number, realm)

    book.settings("NormalDungeonFightConfig", {
        "BonusBossJewel": 5, "JewelIntervalBegin": 5, "JewelIntervalCount": 10, "JewelCount": 1,
        "FirstTimePieceDropInterval": 10, "TimePieceDropInterval": 20, "TimePieceDropCount": 2})
    book.settings("GoldDungeonFightConfig", {
        "MaxTicketCount": 3, "MaxDailyReChargeCount": write_refills(book, "GoldDungeonTicketBuyConfigs", (20, 40, 60)),
        "FightPlayTime": GOLD_DUNGEON_SECONDS, "UnLockCountSlot1": 10, "UnLockCountSlot2": 60, "UnLockCountSlot3": 150,
        "MoveSpeedUp": 2, "AttackSpeedUp": 0.1})
    book.settings("BossDungeonConfigs", {
        "DefaultCoinCount": 8, "RechargeCoinCount": 5, "DungeonEnterCount": 3,
        "MaxDailyReChargeCount": write_refills(book, "BossDungeonCoinPaymentConfig", (30, 50, 80, 120, 160))})
