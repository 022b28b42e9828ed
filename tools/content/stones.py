"""The nine symbols of the slot machine, the five stones of each, and the stone gacha."""
from collections import namedtuple

from .book import ATTRIBUTE_UNITS, GRADES, amount, tidy

RARE, EPIC, LEGEND = 3, 4, 6
BEGIN_GRADES = (RARE, RARE, RARE, EPIC, EPIC)
LEVELS_PER_GRADE = 5
SCORE_PER_GRADE = 0.35  # of the symbol's score, for each grade above Rare
SCORE_PER_VARIANT = 0.1
BONUS_SCORE_SHARE = 0.06
ATTRIBUTE_UNITS_PER_GRADE, ATTRIBUTE_UNITS_PER_LEVEL = 1, 0.3
LEVEL_GOLD, GRADE_JEWELS, PRICE_GROWTH = 400, 25, 2.5

SLOT_MACHINE = {
    "FullSwordScore": 500, "KingCategoryScore": [8, 25, 70, 200, 600, 1500, 4000, 10000],
    "SwordLineScorePer": 22, "PotionLineScorePerX1": 15, "PotionLineScorePerX2": 40,
}

# Weights are per cent and add up to 100. The five stones take the attributes in turn, one for each grade.
Symbol = namedtuple("Symbol", "id name weight score attributes stones")
SYMBOLS = dict(enumerate((
    Symbol("King", "Dragon", 7, 60, ("WeaponDamagePer", "MaxHPPer", "SlotDamagePer", "ResultGoldAddPer", "Strength"),
           ("Gilded Wyrm", "Nightscale", "Bonewing", "Wraith Drake", "Bloodhoard Tyrant")),
    Symbol("Sword1", "Sword", 13, 12, ("WeaponDamage", "Strength", "CriticalDamagePer", "WeaponDamagePer"),
           ("Garrison Sword", "Thornwood Sword", "Frostbite Sword", "Duskfall Sword", "Seraph Sword")),
    Symbol("Sword2", "Twin Blades", 12, 14, ("Dexterity", "AttackSpeedPer", "CriticalProb", "WeaponDamage"),
           ("Garrison Knives", "Thornwood Knives", "Frostbite Knives", "Duskfall Knives", "Seraph Knives")),
    Symbol("Sword3", "Axe", 11, 16, ("CriticalDamagePer", "WeaponDamage", "Strength", "SlotDamage"),
           ("Garrison Axe", "Thornwood Axe", "Frostbite Axe", "Duskfall Axe", "Seraph Axe")),
    Symbol("Dark", "Dark", 11, 28, ("MagicDamage", "CriticalProb", "MagicDamagePer", "DodgeProb"),
           ("Waning Moon", "Witch's Moon", "Omen Moon", "Hungering Moon", "Moon of the Void")),
    Symbol("Ground", "Earth", 12, 22, ("Defense", "MaxHP", "Vitality", "MaxHPPer"),
           ("Moss Crag", "Amber Crag", "Jade Crag", "Ironroot Crag", "Heart of the Mountain")),
    Symbol("Water", "Water", 12, 22, ("MagicDefense", "Energy", "HpRechargePerSec", "MoveSpeedPer"),
           ("Spring Drop", "Lagoon Drop", "Glacier Drop", "Abyssal Drop", "Tear of the Tides")),
    Symbol("Fire", "Fire", 12, 24, ("SlotDamage", "SlotDamagePer", "Energy", "WeaponDamagePer"),
           ("Camp Flame", "Forge Flame", "Brimstone Flame", "Demon Flame", "Undying Flame")),
    Symbol("Potion", "Potion", 10, 14, ("MaxHP", "HpRechargePerSec", "Vitality", "ResultHeroMedalAddPer"),
           ("Red Tonic", "Rose Cordial", "Troll Draught", "Starlight Philtre", "Elixir of Life")),
), 1))
SWORDS = (2, 3, 4)  # the same variant of these three forms a set that is equipped as one
VARIANTS = range(1, 6)


def stone_number(symbol, variant):
    return symbol * 1000 + variant


def all_numbers():
    return [stone_number(symbol, variant) for symbol in SYMBOLS for variant in VARIANTS]


def write_stone(book, index, symbol, variant):
    number, begin = stone_number(index, variant), BEGIN_GRADES[variant - 1]
    book.row("NineStoneItemConfigs", {"Id": symbol.id, "ItemNumber": number, "BeginGrade": GRADES[begin],
                                      "Dependency": variant if index in SWORDS else 0})
    book.text(f"ninestone/item/name/{number}", symbol.stones[variant - 1])
    for grade in range(begin, LEGEND + 1):
        step = grade - RARE
        attribute = symbol.attributes[(variant - 1 + grade - begin) % len(symbol.attributes)]
        book.row("NineStoneItemGradeConfigs", {
            "ItemNumber": number, "Grade": GRADES[grade], "PriceUnit": "Jewel",
            "Price": tidy(GRADE_JEWELS * PRICE_GROWTH**step), "MaxLevel": LEVELS_PER_GRADE,
            "LineScore": round(symbol.score * (1 + SCORE_PER_GRADE * step + SCORE_PER_VARIANT * (variant - 1))),
            "BonusLineScore": max(1, round(symbol.score * BONUS_SCORE_SHARE * step)),
            "AttrIDs": [attribute], "AttrValues": [amount(attribute, ATTRIBUTE_UNITS_PER_GRADE * (step + 1))],
            "AttrValuesLvAdd": [round(ATTRIBUTE_UNITS[attribute] * ATTRIBUTE_UNITS_PER_LEVEL * (step + 1), 2)]})


def write(book):
    book.settings("NineStoneSlotmachineConfigs", SLOT_MACHINE)
    book.text("ninestone/name/sword", "Blades")
    for index, symbol in SYMBOLS.items():
        book.row("NineStoneSlotConfigs", {"Id": symbol.id, "Percent": symbol.weight})
        book.text(f"ninestone/name/{symbol.id.lower()}", symbol.name)
        for variant in VARIANTS:
            write_stone(book, index, symbol, variant)
    for variant in VARIANTS:
        book.row("NineStoneItemdependency",
                 {"GroupNum": variant, "Dependency": [stone_number(sword, variant) for sword in SWORDS]})

    for step, grade in enumerate(GRADES[RARE:]):
        for level in range(1, LEVELS_PER_GRADE + 1):
            book.row("NineStoneLevelUpCost", {
                "Grade": grade, "Level": level, "Price unit": "Gold",
                "Price": tidy(LEVEL_GOLD * PRICE_GROWTH**step * (1 + level) / 2), "Cost": 1 + (step + level // 4) // 2})

    book.settings("NineStoneGachaConfigs", {
        "DefaultPrice": 15, "DefaultPickup": 1, "MultiplePrice": 150, "MultiplePickup": 11,
        "TodayGachaRange": all_numbers(), "RefreshPrice": [5, 10, 15, 20, 30], "TodayGachaPrice": [15, 20, 25, 30, 40]})
