#!/usr/bin/env python3
"""Sums up the games that tessavon-sim printed: speed, balance of the decks, and wins by level.

    build/bin/tessavon-sim --games 200 --levels 3,2 | bench/summarize.py
"""

import fileinput
import json
from collections import Counter, defaultdict
from statistics import mean

AREA_KINDS = ("forests", "rivers", "fields", "hut areas")


def percentile(values, share):
    return sorted(values)[min(int(share * len(values)), len(values) - 1)]


def print_speed(games):
    turns = defaultdict(list)
    for game in games:
        for move, seconds in zip(game["moves"], game["turnSeconds"]):
            turns[game["levels"][move["seat"]]].append(seconds)
    cpu = [game["cpuSeconds"] for game in games]
    frames = [1000 * game["longestSearchFrame"] for game in games]
    for level, seconds in sorted(turns.items()):
        print(f"  turn at level {level}: median {percentile(seconds, 0.5):.3f} s, 95% {percentile(seconds, 0.95):.3f} s")
    print(f"  longest search frame of a game: median {percentile(frames, 0.5):.1f} ms, most {max(frames):.1f} ms")
    print(f"  CPU for a game: mean {mean(cpu):.2f} s, most {max(cpu):.2f} s")


def print_balance(games):
    misfits = sum(game["misfits"] for game in games)
    draws = misfits + sum(len(game["moves"]) for game in games)
    points = [sum(kind) for kind in zip(*(seat for game in games for seat in game["partScores"]))]
    bonus_cards = [game["bonusCards"] for game in games]
    print(f"  draws that fit nowhere: {misfits / draws:.2%}")
    print("  points: " + ", ".join(f"{name} {kind / sum(points):.0%}" for name, kind in zip(AREA_KINDS, points)))
    print(f"  bonus cards: in {mean(count > 0 for count in bonus_cards):.0%} of games, {mean(bonus_cards):.1f} a game")


def print_wins(games):
    """Seats that tie for first place share the win."""
    wins = Counter()
    scores = defaultdict(list)
    for game in games:
        best = max(game["scores"])
        for level, score in zip(game["levels"], game["scores"]):
            scores[level].append(score)
            wins[level] += (score == best) / game["scores"].count(best)
    for level in sorted(scores):
        print(f"  level {level}: wins {wins[level] / len(scores[level]):.1%}, mean score {mean(scores[level]):.0f}")


def main():
    by_mode = defaultdict(list)
    for line in fileinput.input():
        game = json.loads(line)
        by_mode[game["mode"]].append(game)
    for mode, games in sorted(by_mode.items()):
        print(f"Mode {mode}: {len(games)} games, {sum(bool(game['faults']) for game in games)} with faults")
        print_speed(games)
        print_balance(games)
        print_wins(games)


if __name__ == "__main__":
    main()
