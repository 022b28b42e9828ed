"""Rigs of the fight's effects: the attack overlay of each hero, which replays its attack and skill motions as
slashes and bursts in front of it, and the heal and invincible effects that follow a character.

The overlay of a hero has the same motion lengths and strike moments as the hero, so that its slash lands with the
hero's blow whatever speed the fight plays it at.
"""
import json

from art.fight.figures import HERO_AURA, HEROES, hero_skills, humanoid


def _rig(bones, slots, animations):
    return json.dumps({"folder": "fight/fx/", "bones": bones, "slots": slots, "animations": animations},
                      indent=1) + "\n"


def _strike(motion):
    return motion["events"][0][0]


def _flash(at, rise, hold, peak=1.0):
    return [[0, 0], [max(0.0, at - rise), 0], [at, peak], [at + hold, 0]]


def overlay(color, motions):
    bones = [{"name": "root"}, {"name": "swing", "parent": "root", "at": [46, -96]},
             {"name": "ring", "parent": "root", "at": [0, -86]}, {"name": "ground", "parent": "root", "at": [70, -10]}]
    slots = [{"bone": "ring", "sprite": "burst", "name": "ring", "tint": color, "alpha": 0, "additive": True},
             {"bone": "ground", "sprite": "burst", "name": "impact", "tint": color, "alpha": 0, "additive": True},
             {"bone": "swing", "sprite": "slash", "name": "arc", "tint": color, "alpha": 0, "additive": True,
              "angle": 60}]
    attack = motions["attack"]
    length, hit = attack["length"], _strike(attack)
    skills = hero_skills()
    animations = {
        "attack": {"length": length, "bones": {"swing": {
            "rotate": [[0, -70], [hit - 0.06, -70], [hit + 0.12, 50, "out"]],
            "scale": [[0, 0.6, 0.6], [hit - 0.06, 0.6, 0.6], [hit + 0.12, 1.25, 1.1]]}},
            "slots": {"arc": {"alpha": _flash(hit, 0.06, 0.2)}}},
    }
    spin = skills["skill1"]
    animations["skill1"] = {"length": spin["length"], "bones": {
        "ring": {"rotate": [[0, 0], [spin["length"], 360, "linear"]],
                 "scale": [[0, 1.1, 0.5], [spin["length"] / 2, 1.35, 0.6], [spin["length"], 1.1, 0.5]]},
        "swing": {"move": [[0, -46, 0]], "rotate": [[0, 0], [spin["length"], 360, "linear"]]}},
        "slots": {"ring": {"alpha": [[0, 0.55], [spin["length"] / 2, 0.8], [spin["length"], 0.55]]},
                  "arc": {"alpha": [[0, 0.7], [spin["length"], 0.7]]}}}
    slam = skills["skill2"]
    hit = _strike(slam)
    animations["skill2"] = {"length": slam["length"], "bones": {
        "ground": {"scale": [[0, 0.3, 0.15], [hit, 0.3, 0.15], [hit + 0.2, 1.8, 0.8, "out"]]},
        "swing": {"rotate": [[0, -120], [hit - 0.1, -120], [hit, 60, "in"]]}},
        "slots": {"impact": {"alpha": _flash(hit, 0.02, 0.25)}, "arc": {"alpha": _flash(hit, 0.1, 0.15)}}}
    stab = skills["skill3"]
    hit = _strike(stab)
    animations["skill3"] = {"length": stab["length"], "bones": {
        "swing": {"move": [[0, -20, 10], [hit, 30, 10, "out"], [stab["length"], 50, 10]],
                  "rotate": [[0, -60]], "scale": [[0, 0.8, 0.5], [hit, 1.3, 0.6]]}},
        "slots": {"arc": {"alpha": _flash(hit, 0.05, 0.2, 0.9)}}}
    return _rig(bones, slots, animations)


def heal():
    crosses = [("c1", [-34, -50], 0.0), ("c2", [30, -80], 0.15), ("c3", [-4, -120], 0.3)]
    bones = [{"name": "root"}, {"name": "glow", "parent": "root", "at": [0, -80]}]
    bones += [{"name": name, "parent": "root", "at": at} for name, at, _ in crosses]
    slots = [{"bone": "glow", "sprite": "burst", "name": "glow", "tint": "#7cffb8", "alpha": 0, "additive": True}]
    slots += [{"bone": name, "sprite": "heal", "name": name, "scale": 0.4, "alpha": 0, "additive": True}
              for name, _, _ in crosses]
    fire = {"length": 1.2, "bones": {"glow": {"scale": [[0, 0.5, 0.5], [0.3, 1.1, 1.1], [1.2, 1.2, 1.2]]}},
            "slots": {"glow": {"alpha": [[0, 0], [0.2, 0.7], [1.2, 0]]}}}
    for name, _, delay in crosses:
        fire["bones"][name] = {"move": [[delay, 0, 0], [delay + 0.9, 0, -90, "out"]]}
        fire["slots"][name] = {"alpha": [[delay, 0], [delay + 0.2, 1], [delay + 0.9, 0]]}
    return _rig(bones, slots, {"fire": fire})


def invincible():
    bones = [{"name": "root"}, {"name": "shield", "parent": "root", "at": [0, -130]}]
    slots = [{"bone": "shield", "sprite": "shield", "scale": 1.3, "alpha": 0.75}]
    fire = {"length": 1.0, "bones": {"shield": {"scale": [[0, 1, 1], [0.5, 1.05, 1.05], [1.0, 1, 1]]}},
            "slots": {"shield": {"alpha": [[0, 0.7], [0.5, 0.95], [1.0, 0.7]]}}}
    return _rig(bones, slots, {"fire": fire})


def generate():
    for number, look in HEROES.items():
        motions = humanoid(look)[3]
        yield f"fight/heroes/{number:03d}fx.rig.json", overlay(HERO_AURA[number], motions)
    yield "fight/fx/heal.rig.json", heal()
    yield "fight/fx/invincible.rig.json", invincible()
