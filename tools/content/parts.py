"""Hero parts: five chains of six tiers for each hero, their recipes, materials and success-chance items."""
from .book import ATTRIBUTE_UNITS, GRADES, amount, tidy
from .heroes import HEROES

KINDS = ("Weapon", "Body", "Hand", "Ring", "Foot")
TIERS = range(1, 7)

MAX_LEVELS = (5, 8, 10, 12, 15, 20)
SUCCESS_PERCENT = (100, 90, 80, 65, 50, 40)
# A fresh part of each tier in attribute units; at its top level it nearly equals a fresh part of the next.
POWER = (2, 6, 14, 28, 52, 90, 150)
TOP_LEVEL_SHARE = 0.92
CRAFT_MEDALS, LEVEL_MEDALS, MEDALS_GROWTH = 20, 6, 2.1
MATERIALS_NEEDED = (2, 5, 9, 14, 20, 30)

NOUNS = {
    1: ("Longsword", "Cuirass", "Gauntlets", "Signet", "Sabatons"),
    2: ("Staff", "Robe", "Handwraps", "Circlet Ring", "Slippers"),
    3: ("Greataxe", "Hauberk", "Mitts", "Fang Ring", "Stompers"),
    4: ("Sabre", "Jerkin", "Gloves", "Band", "Boots"),
}
EPITHETS = {
    1: ("Squire's", "Watchman's", "Oathbound", "Lionheart", "Kingsguard", "Dawnbringer"),
    2: ("Sapling", "Fernweave", "Moonwell", "Sunpetal", "Elderbloom", "World-Tree"),
    3: ("Trapper's", "Pinewild", "Glacier", "Thunderpaw", "Stormpeak", "Worldbreaker"),
    4: ("Cutpurse's", "Viper", "Nightwind", "Gilded Rose", "Widowmaker", "Bloodmoon"),
}

# Each kind's (attribute, share of the tier's power); "Damage" is whichever damage the hero mainly deals.
ATTRIBUTES = {
    "Weapon": (("Damage", 1.6), ("CriticalDamagePer", 0.2)),
    "Body": (("MaxHP", 1.4), ("Defense", 0.6)),
    "Hand": (("AttackSpeedPer", 0.45), ("CriticalProb", 0.3)),
    "Ring": (("SlotDamage", 1.5), ("MagicDefense", 0.7)),
    "Foot": (("MaxHP", 0.6), ("MoveSpeedPer", 0.3)),
}

# For each tier: the sub-stages (counted from the start of a run) that drop it, its ore and its hide.
MATERIALS = (
    ("1~12", ("Bog Iron", "Rust-red lumps raked from under the roots."),
     ("Wolf Hide", "Coarse, warm, and only slightly chewed.")),
    ("6~25", ("Verdigris Bronze", "Grave goods, melted down without asking."),
     ("Fen Silk", "Stronger than rope and twice as sticky.")),
    ("16~42", ("Glimmer Silver", "Keeps shining for an hour after the lamp goes out."),
     ("Rime Fur", "The frost on it never melts.")),
    ("32~60", ("Sun Gold", "Still warm from a desert noon a thousand years gone."),
     ("Scarab Shell", "Turns a spear and holds a polish.")),
    ("48~80", ("Void Steel", "Weighs more when nobody is looking."),
     ("Wraith Veil", "Cloth that remembers being worn.")),
    ("68~100", ("Ember Heart", "A coal from the first fire, still beating."),
     ("Dragon Scale", "Its owner will want it back.")),
)
ORE, HIDE = 0, 1
# The share of a tier's materials that each kind takes in ore and in hide.
RECIPES = {"Weapon": (1.5, 0), "Body": (0.5, 1), "Hand": (0.5, 0.5), "Ring": (1, 0), "Foot": (0, 1)}

CHANCE_ITEMS = {
    20001: ("Smith's Clover", 10, "Tucked behind the ear for luck."),
    20002: ("Runed Hammer", 25, "It knows where to strike even if you do not."),
    20003: ("Anvil of the Ancients", 60, "Nothing has ever cracked on it."),
}


def part_number(hero, kind, tier):
    return hero * 1000 + (KINDS.index(kind) + 1) * 100 + tier


def material_number(tier, sort):
    return 10001 + (tier - 1) * 2 + sort


def write_part(book, hero, kind, tier):
    number, step = part_number(hero, kind, tier), tier - 1
    damage = "MagicDamage" if HEROES[hero].magic > HEROES[hero].weapon else "WeaponDamage"
    shares = [(damage if name == "Damage" else name, share) for name, share in ATTRIBUTES[kind]]
    per_level = (POWER[tier] * TOP_LEVEL_SHARE - POWER[step]) / (MAX_LEVELS[step] - 1)
    medals = MEDALS_GROWTH**step
    book.row("HeroPartsItemConfigs", {
        "ItemUniqNum": number, "HeroID": HEROES[hero].name, "PartID": kind, "MakeIndex": step, "Grade": GRADES[tier],
        "MaxLevel": MAX_LEVELS[step], "Cost": tidy(LEVEL_MEDALS * medals), "CostAdd": tidy(LEVEL_MEDALS * medals / 5),
        "AttrIDs": [name for name, _ in shares],
        "AttrValues": [amount(name, share * POWER[step]) for name, share in shares],
        "AttrLvAdds": [round(ATTRIBUTE_UNITS[name] * share * per_level, 2) for name, share in shares]})
    needed = {material_number(tier, sort): round(share * MATERIALS_NEEDED[step])
              for sort, share in enumerate(RECIPES[kind]) if share}
    book.row("HeroPartsItemRecipeConfigs", {
        "ItemUniqNum": number, "Probability": SUCCESS_PERCENT[step], "MedalCost": tidy(CRAFT_MEDALS * medals),
        "ConsumItem": list(needed), "Cost": list(needed.values())})
    book.text(f"hero/partitem/name/{number}", f"{EPITHETS[hero][step]} {NOUNS[hero][KINDS.index(kind)]}")


def write(book):
    for hero in HEROES:
        for kind in KINDS:
            for tier in TIERS:
                write_part(book, hero, kind, tier)

    for tier, (drops, *materials) in zip(TIERS, MATERIALS):
        for sort, (name, text) in enumerate(materials):
            number = material_number(tier, sort)
            book.row("PartsConsumItemConfigs", {
                "ItemNumber": number, "Usage": [kind for kind in KINDS if RECIPES[kind][sort]],
                "NormalDungeonDrop": [drops]})
            book.text(f"consum hero part/name/{number}", name)
            book.text(f"consum hero part/desc/{number}", text)

    for number, (name, percent, text) in CHANCE_ITEMS.items():
        book.row("HeroPartsBuildBuffItemConfig", {"ItemNumber": number, "SuccessProb": percent})
        book.text(f"item/hero/consum/{number}", name)
        book.text(f"item/hero/consum/desc/{number}", f"Crafting chance +{percent}%. {text}")
