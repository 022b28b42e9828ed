"""The eight realms and their monsters. A monster's stats are the common base times its role's factors."""
from collections import namedtuple

from .heroes import RANGED_REACH

BASE_HP, HP_PER_LEVEL = 120, 0.19  # the gains are shares of the base
BASE_DAMAGE, DAMAGE_PER_LEVEL = 10, 0.1
CRIT_DAMAGE = 50

# Monsters stand still, so even the shortest reach must cover a ranged hero; casters also hit from the second rank.
MELEE_REACH = RANGED_REACH + 0.05
CASTER_REACH = RANGED_REACH + 1.6

Role = namedtuple("Role", "hp damage seconds_per_hit scale magic_share armour crit dodge",
                  defaults=(0, 0, 0, 0))
GRUNT = Role(1, 1, 1.4, 1)
SWIFT = Role(0.8, 0.8, 1.0, 0.95, crit=10, dodge=8)
TANK = Role(1.45, 1.3, 2.0, 1.1, armour=3)
CASTER = Role(0.7, 1.4, 1.8, 0.95, magic_share=1)
WARLORD = Role(5.5, 1.9, 1.7, 1.45, armour=2, crit=10)
ARCHMAGE = Role(4.8, 2.2, 1.7, 1.45, magic_share=0.6)


# Each realm has a common monster, a heavy one and one that fights from the second rank, then its boss.
Realm = namedtuple("Realm", "name nightmare background monsters boss")
REALMS = dict(enumerate((
    Realm("Gloomwood", "Blighted Gloomwood", 1,
          (("Moss Slime", GRUNT), ("Dusk Wolf", SWIFT), ("Goblin Hexer", CASTER)), ("Old Rootmaw", WARLORD)),
    Realm("Barrow Fields", "The Waking Barrows", 2,
          (("Grave Bat", SWIFT), ("Rattlebones", GRUNT), ("Pale Mourner", CASTER)), ("The Barrow King", WARLORD)),
    Realm("Mirefen", "Drowned Mirefen", 3,
          (("Bog Ooze", GRUNT), ("Mire Troll", TANK), ("Fen Spitter", CASTER)), ("Broodmother Sythe", ARCHMAGE)),
    Realm("Glimmerdeep", "Shattered Glimmerdeep", 4,
          (("Gem Scarab", GRUNT), ("Stone Golem", TANK), ("Kobold Lampwright", CASTER)), ("Geode Colossus", WARLORD)),
    Realm("Frostfang Pass", "The Long Winter", 6,
          (("Rime Wolf", SWIFT), ("Yeti", TANK), ("Ice Wisp", CASTER)), ("Hrimgar the White", WARLORD)),
    Realm("Scoured Tombs", "Tombs of the Black Sun", 8,
          (("Dune Scorpion", SWIFT), ("Tomb Warden", TANK), ("Sand Cobra", CASTER)), ("The Hollow Pharaoh", ARCHMAGE)),
    Realm("Cinder Caldera", "The Burning Deep", 9,
          (("Magma Slime", GRUNT), ("Hellhound", SWIFT), ("Ember Imp", CASTER)), ("Pyrelord Azgoth", WARLORD)),
    Realm("Black Citadel", "Throne of Morvane", 10,
          (("Gargoyle", SWIFT), ("Dread Knight", TANK), ("Void Acolyte", CASTER)), ("Morvath the Undying", ARCHMAGE)),
), 1))


def monster_ids(realm):
    """The realm's common, heavy and second-rank monster. An id is also the number of the monster's art."""
    return range(realm * 3 - 2, realm * 3 + 1)


def boss_id(realm):
    return 100 + realm


def monster_row(number, name, role):
    hp, damage = BASE_HP * role.hp, BASE_DAMAGE * role.damage
    magic = damage * role.magic_share
    weapon = damage - magic
    return {
        "Id": number, "ResId": number, "Name": name, "ModelScale": role.scale,
        "MaxHp": round(hp), "HPLv": round(hp * HP_PER_LEVEL, 1),
        "WeaponDamage": round(weapon), "AttackDamageLv": round(weapon * DAMAGE_PER_LEVEL),
        "MagicDamage": round(magic), "MagicDamageLv": round(magic * DAMAGE_PER_LEVEL),
        "MagicDefenseResi": 1, "MagicDefenseResiLv": 1, "Defense": role.armour, "CritProb": role.crit,
        "CritDamagePer": CRIT_DAMAGE if role.crit else 0, "DodgeProb": role.dodge,
        "BaseAttackSpeed": 1, "AttackSpeedUpPer": round(100 / role.seconds_per_hit - 100), "BaseMoveSpeed": 1,
        "AttackDistance": round(CASTER_REACH if role is CASTER else MELEE_REACH, 2)}


def write(book):
    for index, realm in REALMS.items():
        for number, monster in zip((*monster_ids(index), boss_id(index)), (*realm.monsters, realm.boss)):
            book.row("monsters", monster_row(number, *monster))
