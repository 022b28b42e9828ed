"""The four heroes: stats, growth, skills, and what their levels cost."""
from collections import namedtuple

from .book import tidy

MAX_LEVEL = 60
MAX_SKILL_LEVEL = 20
SKILL_UNLOCK_LEVELS = (1, 2, 5, 10, 20)
UNLOCK_SOUL_STONES = 20
UNLOCK_GOLD = 1000
LEVEL_GOLD, LEVEL_GOLD_POWER = 150, 1.5
LEVEL_SOULS_PER_LEVEL = 1.4
SKILL_GOLD, SKILL_GOLD_POWER = 120, 1.9

MELEE_REACH = 1.3
RANGED_REACH = 2.0
WALK_SPEED = 2.0

# A pair is (value at level 1, gain per level); growth is the strength, dexterity, vitality and energy per level.
Hero = namedtuple("Hero", "name title ranged seconds_per_hit hp weapon magic defense ward slot crit crit_damage "
                          "dodge growth")
HEROES = {
    1: Hero("Aegis", "The Last Bulwark", False, 1.0, (900, 55), (30, 3), (0, 0), (3, 1), (8, 2), (20, 1),
            (5, 0.1), (50, 1), (0, 0), (1, 0.5, 2, 0.5)),
    2: Hero("Gaia", "Voice of the Wildwood", True, 1.1, (850, 48), (10, 1), (22, 2), (2, 0), (14, 3), (24, 1),
            (5, 0.1), (50, 1), (4, 0.05), (0.5, 0.5, 1, 1.5)),
    3: Hero("Kodiak", "The Winter Bear", False, 1.5, (1000, 60), (52, 5), (0, 0), (1, 0), (5, 1), (20, 1),
            (8, 0.1), (90, 2), (0, 0), (2, 0.5, 1, 0.5)),
    4: Hero("Ares", "The Red Duelist", False, 0.65, (700, 38), (22, 2), (0, 0), (1, 0), (6, 2), (20, 1),
            (18, 0.2), (70, 1.5), (14, 0.12), (1, 2, 0.5, 0.5)),
}

# (base stat, points, attribute, what those points give)
BASE_STAT_YIELDS = (
    ("Strength", 1, "WeaponDamage", 0.5), ("Strength", 10, "CriticalDamagePer", 2),
    ("Dexterity", 5, "AttackSpeedPer", 0.5), ("Dexterity", 10, "CriticalProb", 0.3),
    ("Vitality", 1, "MaxHP", 8), ("Vitality", 5, "Defense", 1),
    ("Energy", 2, "SlotDamage", 1), ("Energy", 2, "MagicDefense", 1),
)

Skill = namedtuple("Skill", "name text status timing effects")
Effect = namedtuple("Effect", "kind value per_level scaled", defaults=(False,))


def timing(kind, switch_on, cooldown=0, switch_off="None", length=(0, 0), scaled=False):
    return {"SkillType": kind, "SwitchOn": switch_on, "SwitchOff": switch_off, "SwitchOnParm": cooldown,
            "SwitchOnLvParm": 0, "SwitchOffParm": length[0], "SwitchOffLvParm": length[1],
            "SwitchOffMultiple": scaled}


def active(name, text, status, cooldown, ends, length, *effects, scaled=False):
    """Fired by a skill spin, whose score (8 on average) multiplies whatever is marked as scaled."""
    return Skill(name, text + " Ready every {on}s.", status,
                 timing("Active", "CoolDownTime", cooldown, ends, length, scaled), effects)


def buff(name, text, cooldown, ends, length, *effects):
    """Switches itself on whenever its cool-down has run out."""
    return Skill(name, "Every {on}s: " + text, None, timing("Passive", "CoolDownTime", cooldown, ends, length), effects)


def passive(name, text, *effects):
    return Skill(name, text, None, timing("Passive", "PassiveBuff"), effects)


SKILLS = {
    1: (
        active("Unbroken Oath", "Invincible for {off}s per rune spun, with +{parm1}% weapon damage.",
               "Invincible {time}s", 35, "LifeTime", (0.8, 0.04),
               Effect("WeaponDamageAddPer", 30, 4), Effect("Invincible", 1, 0), scaled=True),
        passive("Heart of Iron", "Maximum health +{parm1}%.", Effect("MaxHpAddPer", 8, 2)),
        buff("Shield Wall", "both defences +{parm1}% for {off}s.", 15, "LifeTime", (8, 0.2),
             Effect("DefenseAddPer", 60, 6)),
        passive("Dragon's Vassal", "Dragon lines score +{parm1}%, blade lines +{parm2}%.",
                Effect("StoneScoreAddPerKing", 30, 8), Effect("StoneScoreAddPerSword", 10, 2)),
        passive("Righteous Steel", "Weapon damage +{parm1}%.", Effect("WeaponDamageAddPer", 12, 3)),
    ),
    2: (
        active("Wild Bloom", "Spin damage +{parm1}% per rune spun, for {off} spins.",
               "+{parm1}% for {count} spins", 30, "SpinCount", (3, 0.1), Effect("SlotDamageAddPer", 14, 1.2, True)),
        passive("Root and River", "Earth lines score +{parm1}%, water lines +{parm2}%.",
                Effect("StoneScoreAddPerGround", 25, 6), Effect("StoneScoreAddPerWater", 25, 6)),
        buff("Fey Wager", "bet +{parm1} for {off} spins.", 40, "SpinCount", (2, 0.1),
             Effect("SlotBettingAdd", 2, 0.2)),
        passive("Herb Lore", "Potion lines score +{parm1}%. Each new foe restores {parm2} health.",
                Effect("StoneScoreAddPerPotion", 30, 6), Effect("EnemyTakeLife", 12, 6)),
        passive("Ancient Growth", "Spin damage +{parm1}%.", Effect("SlotDamageAddPer", 15, 4)),
    ),
    3: (
        active("Avalanche", "Weapon damage +{parm1}% per rune spun, for {off}s.", "+{parm1}% for {time}s",
               30, "LifeTime", (10, 0.2), Effect("WeaponDamageAddPer", 14, 1, True)),
        passive("Hunter's Feast", "Each new foe restores {parm1} health.", Effect("EnemyTakeLife", 14, 8)),
        buff("Rampage", "attack speed +{parm1}% and move speed +{parm2}% for {off}s.", 20, "LifeTime", (7, 0.2),
             Effect("AttackSpeedAddPer", 30, 2.5), Effect("MoveSpeedAddPer", 30, 2)),
        passive("Hearth and Mountain", "Fire lines score +{parm1}%, earth lines +{parm2}%.",
                Effect("StoneScoreAddPerFire", 30, 7), Effect("StoneScoreAddPerGround", 20, 5)),
        passive("Winter Pelt", "Maximum health +{parm1}% and both defences +{parm2}%.",
                Effect("MaxHpAddPer", 8, 1.5), Effect("DefenseAddPer", 10, 2)),
    ),
    4: (
        active("Crimson Flurry", "Attack speed +{parm1}% per rune spun, for {off}s.", "+{parm1}% for {time}s",
               25, "LifeTime", (8, 0.2), Effect("AttackSpeedAddPer", 11, 0.6, True)),
        passive("Spoils of War", "Foes drop +{parm1}% gold.", Effect("GoldGainAddPer", 10, 2.5)),
        buff("Smoke Step", "invincible for {off}s, with +{parm1}% move speed.", 22, "LifeTime", (2.5, 0.12),
             Effect("MoveSpeedAddPer", 50, 3), Effect("Invincible", 1, 0)),
        passive("Night's Edge", "Blade lines score +{parm1}%, dark lines +{parm2}%.",
                Effect("StoneScoreAddPerSword", 20, 4), Effect("StoneScoreAddPerDark", 25, 6)),
        passive("Killing Tempo", "Weapon damage +{parm1}% and attack speed +{parm2}%.",
                Effect("WeaponDamageAddPer", 8, 2), Effect("AttackSpeedAddPer", 5, 1)),
    ),
}


def skill_number(hero, index):
    return hero * 10 + index


def hero_row(number, hero):
    row = {"UniqNum": number, "HeroID": hero.name, "AttackClass": "Ranged" if hero.ranged else "Neared",
           "ModelScale": 1, "BaseAttackSpeed": hero.seconds_per_hit, "BaseMoveSpeed": WALK_SPEED,
           "AttackDistance": RANGED_REACH if hero.ranged else MELEE_REACH}
    for base, gain, values in (
            ("MaxHp", "HPLv", hero.hp), ("WeaponDamage", "AttackDamageLv", hero.weapon),
            ("MagicDamage", "MagicDamageLv", hero.magic), ("Defense", "DefenseLv", hero.defense),
            ("MagicDefense", "MagicDefenseLv", hero.ward), ("SlotDamage", "SlotDamageLvAdd", hero.slot),
            ("CritProb", "CritProbLv", hero.crit), ("CritDamagePer", "CritDamagePerLv", hero.crit_damage),
            ("DodgeProb", "DodgeProbLv", hero.dodge)):
        row[base], row[gain] = values
    row.update(zip(("StrengthLvAdd", "DexterityLvAdd", "VitalityLvAdd", "EnergyLvAdd"), hero.growth))
    return row


def write_skill(book, hero, index, skill):
    number = skill_number(hero, index)
    effects = dict(zip(("EffectiveType", "Parm", "LvUpParm", "Multiple"), map(list, zip(*skill.effects))))
    book.row("HeroFightSkillConfigs", {
        "UniqNumber": number, "HeroId": HEROES[hero].name, "Index": index,
        "UnLockLevel": SKILL_UNLOCK_LEVELS[index - 1], "MaxLevel": MAX_SKILL_LEVEL, **skill.timing, **effects})
    book.text(f"hero/skill/name/{number}", skill.name)
    book.text(f"hero/skill/fmt/{number}", skill.text)
    if skill.status:
        book.text(f"hero/skill/status fmt/{number}", skill.status)


def cost_row(level, price, soul_stones=0):
    return {"Level": level, "Price unit": "Gold", "Price": tidy(price), "Cost": round(soul_stones)}


def write(book):
    for number, hero in HEROES.items():
        book.row("HeroConfigs", hero_row(number, hero))
        book.text(f"hero/name/{number}", hero.name)
        book.text(f"hero/nickname/{number}", hero.title)
        for stat, points, attribute, value in BASE_STAT_YIELDS:
            book.row("HeroBaseStatConfigs",
                     {"HeroId": hero.name, "StatId": stat, "Base": points, "AttrID": attribute, "value": value})
        for index, skill in enumerate(SKILLS[number], 1):
            write_skill(book, number, index, skill)

    book.row("HeroesLevelUpCost", cost_row(1, UNLOCK_GOLD, UNLOCK_SOUL_STONES))
    for gained in range(1, MAX_LEVEL):
        book.row("HeroesLevelUpCost",
                 cost_row(gained + 1, LEVEL_GOLD * gained**LEVEL_GOLD_POWER, LEVEL_SOULS_PER_LEVEL * gained))
    for level in range(1, MAX_SKILL_LEVEL + 1):
        book.row("HeroesSkillLevelUpCost", cost_row(level, SKILL_GOLD * level**SKILL_GOLD_POWER))
