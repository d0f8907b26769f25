#!/usr/bin/python3
"""A client of the room protocol that owes nothing to the game's own client: it speaks ENet and
MessagePack itself, so that a test can do to the real server and the real devices what a hostile
program could.

It reports one line for each thing that happens, on standard output, and takes orders, one a line, on
standard input:

    claim    from now on claim a move list of 500 records, and send none of those that are missing

Behaviours:

    greet     say hello with each nick name in turn, on a connection of its own, and report the answer
    stranger  say hello and ask to join the room, whatever the answer, then report what follows
    seat      join the waiting room, sit, get ready, go with the room into the game and stream the
              move list like a device, until removed or dropped
"""

import argparse
import os
import select
import sys
import time

import enet
import msgpack

PROTOCOL = 2
GAME_VERSION = "2"
TICK = 0.1
PASS_WINDOW = 10
CLAIMED_RECORDS = 500

# The requests and notices by their index on the wire.
HELLO, JOIN_LOBBY, CREATE_ROOM, JOIN_ROOM, LEAVE_ROOM, CHANGE_ROOM, CHANGE_SCENE, REMOVE_PLAYER, \
    RAISE_EVENT, CREATE_OBJECT, DESTROY_OBJECT, UPDATE_OBJECT = range(12)
GREETING, ROOM_LIST, JOINED, CREATE_FAILED, JOIN_FAILED, LEFT, PLAYER_ENTERED, PLAYER_LEFT, \
    ROOM_CHANGED, SCENE_CHANGED, EVENT, OBJECT_CREATED, OBJECT_DESTROYED, OBJECT_UPDATED = range(14)
REFUSALS = ["no such room", "closed", "full", "nick name taken", "name taken", "bad options",
            "server full", "seat held"]

SEAT_TEMPLATE = "PlayerOnlineNewGame"
MOVE_TEMPLATE = "PlayerOnline"
SEAT_ICON = SEAT_COLOUR = 7  # The last of each, which the devices that entered earlier do not want.
EMPTY_RECORD = ["", 0, 0.0, 0.0, 0, -1, -1, 0.0, 0.0]


def say(*words):
    print(*words, flush=True)


def encode(*message):
    # Every number with a fraction travels as a 32-bit float, the only kind that the server reads.
    return msgpack.packb(list(message), use_single_float=True)


class Connection:
    """One ENet connection to the server, on one channel."""

    def __init__(self, port):
        self.host = enet.Host(None, 1, 1, 0, 0)
        self.peer = self.host.connect(enet.Address(b"127.0.0.1", port), 1, 0)
        self.open = False
        self.closed = False

    def send(self, *message, reliable=True):
        flags = enet.PACKET_FLAG_RELIABLE if reliable else 0
        self.peer.send(0, enet.Packet(encode(*message), flags))

    def receive(self, seconds):
        """The notices that arrive within `seconds`, as lists."""
        notices = []
        event = self.host.service(int(seconds * 1000))
        while event is not None and event.type != enet.EVENT_TYPE_NONE:
            if event.type == enet.EVENT_TYPE_CONNECT:
                self.open = True
            elif event.type == enet.EVENT_TYPE_DISCONNECT:
                self.closed = True
            elif event.type == enet.EVENT_TYPE_RECEIVE:
                notices.append(msgpack.unpackb(event.packet.data, raw=False))
            event = self.host.check_events()
        return notices

    def close(self):
        if self.open and not self.closed:
            self.peer.disconnect()
            self.receive(0.2)


def greet(port, nick_name, secret, seconds):
    """The connection and whether its greeting was accepted; no connection if none was answered."""
    connection = Connection(port)
    deadline = time.monotonic() + seconds
    while not connection.open and time.monotonic() < deadline:
        connection.receive(0.05)
    if not connection.open:
        say("no connection")
        return None, False
    connection.send(HELLO, PROTOCOL, GAME_VERSION, nick_name, secret)
    while time.monotonic() < deadline:
        for notice in connection.receive(0.05):
            if notice[0] == GREETING:
                accepted = bool(notice[1])
                say("greeting", "accepted" if accepted else "refused", repr(nick_name))
                return connection, accepted
        if connection.closed:
            say("dropped before the greeting", repr(nick_name))
            return None, False
    say("no greeting", repr(nick_name))
    connection.close()
    return None, False


class Peer:
    """What a peer in a room knows of it, and the streams that it sends like a device."""

    def __init__(self, connection, nick_name, name):
        self.connection = connection
        self.nick_name = nick_name
        self.name = name
        self.number = None
        self.players = {}  # number: nick name
        self.templates = {}  # (owner, serial): template
        self.serial = 0
        self.stream = None  # (serial, template) of the own object
        self.moves = []  # The records of the move list, each without nick name and indexes.
        self.counts = {}  # Each other stream's index of its last record.
        self.count = -1
        self.next_record = 0
        self.sending = False
        self.claiming = False
        self.gone = False

    # What arrives.

    def take(self, notice):
        kind = notice[0]
        if kind == JOINED:
            name, _, players = notice[1]
            self.players = {number: nick for number, nick in players}
            self.number = players[-1][0]
            say("joined", name, "as", self.number, "among", sorted(self.players.values()))
        elif kind == JOIN_FAILED:
            say("join refused:", REFUSALS[notice[1]] if 0 <= notice[1] < len(REFUSALS) else notice[1])
            self.gone = True
        elif kind == LEFT:
            say("removed")
            self.gone = True
        elif kind == PLAYER_ENTERED:
            number, nick = notice[1]
            self.players[number] = nick
            say("entered", number, repr(nick))
        elif kind == PLAYER_LEFT:
            say("left", notice[1], repr(self.players.pop(notice[1], "")))
        elif kind == SCENE_CHANGED:
            say("scene", notice[1])
            self.enter_scene(notice[1])
        elif kind == EVENT:
            code, payload, sender, from_master = notice[1:5]
            if code == 5 and from_master:
                say("seats", payload)
        elif kind == OBJECT_CREATED:
            self.templates[tuple(notice[1])] = notice[2]
        elif kind == OBJECT_DESTROYED:
            self.templates.pop(tuple(notice[1]), None)
            self.counts.pop(tuple(notice[1]), None)
        elif kind == OBJECT_UPDATED:
            if self.templates.get(tuple(notice[1])) == MOVE_TEMPLATE:
                self.take_record(tuple(notice[1]), notice[2])

    def take_record(self, stream, values):
        if len(values) != 12 or not all(isinstance(value, int) for value in values[1:3]):
            return
        self.counts[stream] = values[1]
        if values[2] == len(self.moves):
            self.moves.append(values[3:])
            say("moves", len(self.moves))

    # What it sends.

    def enter_scene(self, scene):
        template = {"NewGameOnline": SEAT_TEMPLATE, "Game": MOVE_TEMPLATE}.get(scene)
        if self.stream:
            self.connection.send(DESTROY_OBJECT, self.stream[0])
            self.stream = None
        if template:
            self.serial += 1
            self.stream = (self.serial, template)
            self.connection.send(CREATE_OBJECT, self.serial, template)

    def tick(self):
        if not self.stream or self.gone:
            return
        serial, template = self.stream
        if template == SEAT_TEMPLATE:
            values = [self.nick_name, self.name, SEAT_ICON, SEAT_COLOUR, True]
        else:
            values = self.move_update()
        self.connection.send(UPDATE_OBJECT, serial, values, reliable=False)

    def move_update(self):
        """The next record of the own list, in passes from the slowest device's last record on."""
        records = len(self.moves)
        if self.claiming:
            # Old records only, while the count promises ones that never come.
            index = self.next_record % records if records else CLAIMED_RECORDS - 1
            self.next_record += 1
            record = self.moves[index] if records else EMPTY_RECORD
            return [self.nick_name, CLAIMED_RECORDS - 1, index] + record
        slowest = min([self.count] + list(self.counts.values()))
        if not self.sending or self.count >= records:
            self.count = records - 1
            slowest = min([self.count] + list(self.counts.values()))
            self.next_record = max(slowest, 0)
        if not records:
            return [self.nick_name, -1, -1] + EMPTY_RECORD
        update = [self.nick_name, self.count, self.next_record] + self.moves[self.next_record]
        self.sending = self.next_record < self.count and self.next_record - slowest < PASS_WINDOW
        self.next_record += 1
        return update

    def obey(self, order):
        if order == "claim":
            self.claiming = True
            say("claiming", CLAIMED_RECORDS, "records at", len(self.moves))
        else:
            say("unknown order", repr(order))


class Orders:
    """The lines that arrive on standard input, read without waiting."""

    def __init__(self):
        self.unread = b""
        self.ended = False

    def take(self):
        while not self.ended and select.select([sys.stdin], [], [], 0)[0]:
            chunk = os.read(sys.stdin.fileno(), 4096)
            if not chunk:
                self.ended = True
                break
            self.unread += chunk
        *lines, self.unread = self.unread.split(b"\n")
        return [line.decode().strip() for line in lines]


def run_in_room(connection, arguments):
    peer = Peer(connection, arguments.nick[0], arguments.name)
    connection.send(JOIN_ROOM, arguments.room)
    deadline = time.monotonic() + arguments.seconds
    next_tick = time.monotonic()
    orders = Orders()
    while time.monotonic() < deadline and not peer.gone:
        for notice in connection.receive(0.02):
            peer.take(notice)
        if connection.closed:
            say("dropped")
            return
        for order in orders.take():
            peer.obey(order)
        if time.monotonic() >= next_tick:
            next_tick = max(next_tick + TICK, time.monotonic() + TICK / 2)
            peer.tick()
    if not peer.gone:
        say("still in the room")
    connection.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("--port", type=int, required=True)
    parser.add_argument("--nick", action="append", required=True, help="nick name; greet takes several")
    parser.add_argument("--name", default="Stranger", help="the name shown at the seat")
    parser.add_argument("--secret", help="64 hexadecimal digits; a fresh one by default")
    parser.add_argument("--room", default="")
    parser.add_argument("--behaviour", choices=["greet", "stranger", "seat"], required=True)
    parser.add_argument("--seconds", type=float, default=600, help="the longest it stays")
    arguments = parser.parse_args()
    secret = arguments.secret or os.urandom(32).hex()

    if arguments.behaviour == "greet":
        for nick_name in arguments.nick:
            connection, _ = greet(arguments.port, nick_name, secret, 10)
            if connection:
                connection.close()
    else:
        connection, accepted = greet(arguments.port, arguments.nick[0], secret, 10)
        # A stranger asks all the same, on a connection whose greeting was refused.
        if connection and (accepted or arguments.behaviour == "stranger"):
            run_in_room(connection, arguments)
        elif connection:
            connection.close()
    say("done")


if __name__ == "__main__":
    main()
