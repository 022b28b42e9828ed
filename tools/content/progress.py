"""What rewards steady play: chests, achievements, quests, login rewards and the templar rank."""
from . import relics, stones
from .book import GRADES, amount, gold, jewels, medals, reward_lists, souls, tidy, time_pieces
from .dungeons import STAGE_REALMS
from .heroes import HEROES
from .shop import FEVER, GOLDEN_WAGER, ROYAL_STONE, SILVER_WAGER, buffs, chance_items, materials, using

# The login event and the event quests run from the game's opening with no end: an end in the calendar's last year
# is shown as none.
SEASON = {"GroupSequence": 1, "BeginDate": "2025-12-01T00:00:00Z", "EndDate": "9999-12-31T00:00:00Z"}

# (kills that put a player in the group, kills that fill its first chest of the day, gold of its plain chest)
CHEST_GROUPS = (("0~59", 15, 400), ("60~149", 40, 1500), ("150~299", 80, 5000), ("300~499", 140, 14000),
                ("500~999999999", 200, 30000))
CHESTS_PER_DAY, CHEST_KILLS_GROWTH = 10, 0.3
# grade: (per cent of all chests, factor on its contents, random rewards, kinds that it adds to those of lesser chests)
CHEST_GRADES = {
    "Normal": (55, 1, 2, {"SoulStone": 3, "Relic": 1, "NineStone": 1, "FightUsing1": 5}),
    "Magic": (28, 1.5, 3, {"FightBuff1": 3, "PartsBuildBuff1": 0.6}),
    "Rare": (13, 2.2, 4, {"FightUsing2": 3}),
    "Epic": (4, 3.5, 6, {"FightUsing3": 2, "PartsBuildBuff2": 0.4}),
}

ACHIEVEMENT_JEWELS, ACHIEVEMENT_JEWELS_PER_LEVEL = 10, 10
TOTAL, BEST = True, False
COLLECTOR_TITLES = ("Magpie", "Curio Keeper", "Antiquarian", "Curator", "Keeper of Wonders", "Living Legend")
SMITH_TITLES = ("Tinkerer", "Journeyman", "Armourer", "Master Smith", "Forge Lord", "Hand of the Maker")
# (condition, name, how progress counts, goals, description), numbered from 1. The list shows the goal beside the
# name, so a description names it only where it belongs to the task's own sentence.
ACHIEVEMENTS = dict(enumerate((
    ("KillCount", "One Against Many", BEST, (15, 30, 60, 100, 200, 350, 500), "Defeat {0:N0} monsters in one run."),
    ("SlotDamage", "Jackpot", BEST, (500, 2000, 10000, 50000, 250000, 1000000), "Deal {0:N0} damage with one spin."),
    ("DragonLine", "Here Be Dragons", TOTAL, (1, 3, 10, 25), "Line up three dragons."),
    ("6Lines", "Full House", TOTAL, (1, 3, 10, 25), "Score six lines in one spin."),
    ("GoldsCollected", "Hoarder", TOTAL, (1000, 10000, 100000, 1000000, 5000000), "Gather {0:N0} gold in fights."),
    ("HeroMedalCollected", "Decorated", TOTAL, (50, 500, 3000, 20000, 80000), "Earn {0:N0} hero medals in fights."),
    ("NormalDgBossKillCount", "Giant Slayer", TOTAL, (1, 10, 50, 200, 600), "Defeat stage bosses."),
    ("BossDgBossKillCount", "Lair Raider", TOTAL, (1, 5, 20, 60, 150), "Defeat bosses in their lairs."),
    ("HeroCharCount", "Fellowship", BEST, (2, 3, 4), "Awaken {0:N0} heroes."),
    ("FightCount", "Once More", TOTAL, (3, 10, 30, 100, 300), "Finish {0:N0} fights."),
    *((f"{grade}RelicCount".replace("Epic", "Epice"), title, BEST, (3, 10, 20, 40),
       f"Own {{0:N0}} relics of grade {grade} or above.") for grade, title in zip(GRADES[1:], COLLECTOR_TITLES)),
    *((f"{grade}PartsCount", title, BEST, (2, 5, 10, 20),
       f"Own {{0:N0}} hero parts of grade {grade} or above.") for grade, title in zip(GRADES[1:], SMITH_TITLES)),
    ("PartsConsumItemCount", "Pack Mule", BEST, (10, 50, 200, 600), "Hold {0:N0} crafting materials."),
    ("RoyalStoneUseCount", "By Royal Decree", TOTAL, (5, 30, 100, 400), "Use {0:N0} Royal Stones."),
    ("ShopGachaCount", "Just One More", TOTAL, (3, 20, 80, 300, 1000), "Draw {0:N0} times in the shop."),
    ("SlotMissionCompleteCount", "As Foretold", TOTAL, (2, 10, 40, 150), "Complete {0:N0} slot missions."),
    ("FightUseItemUseCount", "High Roller", TOTAL, (10, 60, 250, 1000), "Place {0:N0} wagers."),
    ("TimePieceCollected", "Timekeeper", TOTAL, (5, 40, 200, 1000), "Gather {0:N0} time pieces."),
    ("TemplarsLevel", "Rising in the Order", BEST, (3, 10, 20, 35, 50), "Reach templar level\u00a0{0:N0}."),
), 1))

# (hero or 0 for any, kills, rewards)
QUESTS = (
    (0, 50, [gold(1500)]), (0, 300, [jewels(60)]), (1, 200, [souls(1, 15)]), (2, 200, [souls(2, 15)]),
    (3, 200, [souls(3, 15)]), (4, 200, [souls(4, 15)]), (0, 1500, [medals(500), time_pieces(20)]),
)
ALL_QUESTS_REWARDS = [jewels(300), ("Relic", 126, 3)]

DAILY_REWARDS = (gold(1000), jewels(30), medals(120), using(SILVER_WAGER, 10), time_pieces(20),
                 buffs(ROYAL_STONE, 10), jewels(120))
EVENT_LOGIN_REWARDS = (
    [jewels(100), ("Relic", 101, 1)], [souls(2, 20), gold(2000)], [medals(200), *materials(2, 5)],
    [("NineStoneItem", 1002, 2), buffs(FEVER)], [souls(3, 20), chance_items(20002, 1)],
    [using(GOLDEN_WAGER, 10), gold(8000)], [souls(4, 20), jewels(300)],
)

TEMPLAR, TEMPLAR_MAX_LEVEL = 1, 50
TEMPLAR_POINTS, TEMPLAR_POINTS_POWER, TEMPLAR_POINTS_PER_STAGE = 20, 1.6, 0.25
TEMPLAR_LEVELS_PER_STEP = 4
# (level that unlocks it, attribute, attribute units per step)
TEMPLAR_ABILITIES = (
    (1, "MaxHPPer", 2), (2, "WeaponDamagePer", 2), (3, "MagicDamagePer", 1), (4, "SlotDamagePer", 2.5),
    (7, "ResultGoldAddPer", 3), (12, "SlotMaxSpin", 3.4), (17, "ResultHeroMedalAddPer", 3), (25, "AttackSpeedPer", 4),
)


def write_chests(book):
    for group, (kill_range, kills, _) in enumerate(CHEST_GROUPS, 1):
        points = [tidy(kills * (1 + CHEST_KILLS_GROWTH * opened)) for opened in range(CHESTS_PER_DAY)]
        book.row("ChestCondition", {"GroupNumber": group, "EnemyKillCount": kill_range, "Point": points})
    contents = {}
    for rank, (grade, (percent, factor, draws, kinds)) in enumerate(CHEST_GRADES.items(), 1):
        book.row("ChestTakeProb", {"Grade": grade, "Percent": percent})
        contents.update(kinds)
        for group, (_, _, coins) in enumerate(CHEST_GROUPS, 1):
            book.row(f"{grade}Chest", {
                "UniqNumber": rank * 100 + group, "Grade": grade, "GroupNumber": group, "Gold": tidy(coins * factor),
                "AddGold": tidy(coins * factor / 10), "Jewel": round((3 + 2 * group) * factor),
                "RandomRewardCount": draws, "Reward": list(contents),
                "RewardCount": [tidy(count * factor * (3 + group) / 4) for count in contents.values()]})
    book.settings("ChestPickRange", {"RelicRange": relics.numbers_of(relics.COMMON, relics.RARE),
                                     "NineStoneRange": stones.all_numbers()})


def write_achievements(book):
    for number, (condition, name, accumulative, goals, text) in ACHIEVEMENTS.items():
        book.row("AchievementsConfigs", {
            "Id": number, "Condition": condition, "Accumulative": accumulative, "Goals": goals,
            "Reward": ["Jewel"] * len(goals), "RewardDefId": [0] * len(goals),
            "RewardCount": [ACHIEVEMENT_JEWELS + ACHIEVEMENT_JEWELS_PER_LEVEL * level for level in range(len(goals))]})
        book.text(f"achievement/name/{number}", name)
        book.text(f"achievement/desc fmt/{number}", text)


def write_calendar(book):
    book.row("QuestGroupConfigs", {**SEASON, "MultiChallenge": True, **reward_lists(ALL_QUESTS_REWARDS)})
    for sequence, (hero, kills, rewards) in enumerate(QUESTS, 1):
        book.row("QuestConfigs", {"GroupSequence": 1, "Sequence": sequence, "Hero": HEROES[hero].name if hero else "None",
                                  "Condition": "EnemyKillCount", "Goal": kills, **reward_lists(rewards)})
    for day, (kind, identity, count) in enumerate(DAILY_REWARDS, 1):
        book.row("DailyRewardsConfigs", {"Sequence": day, "Type": kind, "Identity": identity, "Count": count})
    book.row("EventLoginRewardGroupConfigs", SEASON)
    for day, rewards in enumerate(EVENT_LOGIN_REWARDS, 1):
        book.row("EventLoginRewardConfigs", {"GroupSequence": 1, "Sequence": day, **reward_lists(rewards)})


def write_templars(book):
    book.row("TemplarsConfig", {"UniqNumber": TEMPLAR})
    for level in range(1, TEMPLAR_MAX_LEVEL + 1):
        book.row("TemplarsLevelUpConfig",
                 {"UniqNumber": TEMPLAR, "Level": level, "Point": tidy(TEMPLAR_POINTS * level**TEMPLAR_POINTS_POWER)})
    for stage in range(1, len(STAGE_REALMS) + 1):
        book.row("TemplarsPointStageMultiple", {"Stage": stage, "Multiple": 1 + TEMPLAR_POINTS_PER_STAGE * (stage - 1)})
    for unlock, attribute, units in TEMPLAR_ABILITIES:
        levels = list(range(unlock, TEMPLAR_MAX_LEVEL + 1, TEMPLAR_LEVELS_PER_STEP))
        book.row("TemplarsAbilitiesConfig", {
            "UniqNumber": TEMPLAR, "UnLockLevel": unlock, "AttrId": attribute, "Level": levels,
            "Attributes": [amount(attribute, units * step) for step in range(1, len(levels) + 1)]})


def write(book):
    write_chests(book)
    write_achievements(book)
    write_calendar(book)
    write_templars(book)
