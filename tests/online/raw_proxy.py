#!/usr/bin/python3
"""Stands between one real device and the room server, and tampers with what the device sends, so that a
test can see what a hostile player could do with a client that really plays.

It listens on a port of its own on loopback; for each device that connects there it opens a connection of
its own to the server and passes every message on, both ways, as reliable or not as it came. The device's
greeting goes through unchanged, with its secret, so the seat is the device's own.

It reports one line for each thing that happens, on standard output, and takes orders, one a line, on
standard input:

    low        from now on every update of the device's move stream claims a count of 0 and carries record 0
    silent [N] owns N more move streams (7 by default, fewer if the room's limit would be passed) that never
               send an update
    hold       from now on withholds every record past the device's last one so far: such updates carry an
               older record instead, and every update claims that last index
    claim N    while holding, claims the count N instead
    truth      while holding, claims the last index from the start of the hold again
    release    sends everything as the device does
    mute N     the next device to join a room sends the server nothing for N seconds from then on, as a
               device that is still loading the table: it holds back what must arrive, drops the updates of
               the move streams, and then sends what it held back
    slow S     the next device to join a room claims in its move stream to hold one more record every S
               seconds from then on, as a device that replays the game slowly, never more than it holds, until
               it claims as much as the others

The first line is "listening PORT"; then, among others: "count N" whenever the device's own count
changes, "others N" whenever the highest count of the other streams does, "joined", "removed", "scene",
"muted N" and "heard again" around a mute, "slow from N" and "slow no more".
"""

import argparse
import time

import enet
import msgpack

from raw_peer import (CREATE_OBJECT, DESTROY_OBJECT, EMPTY_RECORD, HELLO, JOINED, LEFT, MOVE_TEMPLATE,
                      OBJECT_CREATED, OBJECT_DESTROYED, OBJECT_UPDATED, SCENE_CHANGED, UPDATE_OBJECT, Orders,
                      encode, say)

OBJECTS_PER_PLAYER = 8
SILENT_STREAMS = 7
FIRST_SILENT_SERIAL = 1000000  # Far beyond any serial that the device gives its own objects.
CHANNELS = 1
DROP = object()  # Of a message that is not passed on.


def decode(data):
    try:
        message = msgpack.unpackb(data, raw=False)
    except (ValueError, msgpack.UnpackException):
        return None
    return message if isinstance(message, list) and message and isinstance(message[0], int) else None


def kept_flags(packet):
    """How the packet was sent: reliably, or not and then perhaps unsequenced."""
    return packet.flags & (enet.PACKET_FLAG_RELIABLE | enet.PACKET_FLAG_UNSEQUENCED)


def move_update(values):
    """The count and the index of a move stream's update, if it is one."""
    if isinstance(values, list) and len(values) == 12 and all(type(value) is int for value in values[1:3]):
        return values[1], values[2]
    return None


class Tampering:
    """What the orders have asked for, and what the proxy knows of the game to carry them out."""

    def __init__(self):
        self.low = False
        self.holding = False
        self.held = -1  # The device's last index when the hold began.
        self.claim = -1
        self.next_old = 0
        self.records = {}  # index: the nine values of the record, from the device or another stream.
        self.count = None  # The device's own count, as it last sent it.
        self.others = -1
        self.next_join = None  # ("mute" or "slow", seconds): what the next device to join a room does.

    def learn(self, values, own):
        update = move_update(values)
        if not update:
            return
        count, index = update
        if index >= 0 and (own or index not in self.records):
            self.records[index] = values[3:]
        if own and count != self.count:
            self.count = count
            say("count", count)
        if not own and count > self.others:
            self.others = count
            say("others", count)

    def known_record(self, claim):
        """A record that the proxy has seen, at an index no later than `claim`, taken in turn."""
        known = [old for old in sorted(self.records) if old <= claim]
        if not known:
            return None
        index = known[self.next_old % len(known)]
        self.next_old += 1
        return index

    def claiming(self, values, claim):
        """The update of a stream that claims only `claim` as its last index, or None if it may not say so."""
        if claim < 0:
            return values[:1] + [-1, -1] + EMPTY_RECORD
        index = self.known_record(claim)
        return None if index is None else values[:1] + [claim, index] + self.records[index]

    def rewrite(self, values):
        """The values to send in place of the device's own update, or None to send it as it is."""
        update = move_update(values)
        if not update or update[0] < 0:
            return None
        count, index = update
        if self.low and 0 in self.records:
            return values[:1] + [0, 0] + self.records[0]
        if not self.holding:
            return None
        if index > self.held:
            index = self.known_record(self.held)
            if index is None:
                return None
            return values[:1] + [self.claim, index] + self.records[index]
        return values[:1] + [self.claim] + values[2:] if count != self.claim else None

    def obey(self, order, link):
        words = order.split()
        if words == ["low"]:
            self.low = True
            say("low at", self.count)
        elif words and words[0] == "silent" and len(words) <= 2 and link:
            link.create_silent(int(words[1]) if len(words) == 2 else SILENT_STREAMS)
        elif words == ["hold"]:
            self.holding = True
            self.held = self.claim = self.count if self.count is not None else -1
            say("holding at", self.held)
        elif len(words) == 2 and words[0] == "claim" and self.holding:
            self.claim = int(words[1])
            say("claiming", self.claim, "at", self.held)
        elif words == ["truth"] and self.holding:
            self.claim = self.held
            say("truth", self.claim)
        elif words == ["release"]:
            self.holding = self.low = False
            say("released with the device at", self.count)
        elif len(words) == 2 and words[0] in ("mute", "slow"):
            self.next_join = (words[0], float(words[1]))
            say("next to join:", order)
        else:
            say("cannot", repr(order))


class Link:
    """One device's connection, and the proxy's own connection to the server on its behalf."""

    def __init__(self, device, server_port, tampering):
        self.device = device
        self.tampering = tampering
        self.host = enet.Host(None, 1, CHANNELS, 0, 0)
        self.server = self.host.connect(enet.Address(b"127.0.0.1", server_port), CHANNELS, 0)
        self.open = False
        self.closing = False
        self.closed = False
        self.waiting = []  # What the device sent before the server answered.
        self.streams = set()  # The serials of the device's own move streams.
        self.objects = set()  # Every serial of the device's own objects, the silent ones included.
        self.templates = {}  # (owner, serial): template, of the others' objects.
        self.silent = 0
        self.muted_until = None
        self.held_back = []  # What must arrive, from a device that is muted.
        self.slow = None  # (since when, seconds a record): how a slow device's claim grows.

    # From the device to the server.

    def from_device(self, packet, channel):
        if not self.open:
            self.waiting.append((packet.data, kept_flags(packet), channel))
        elif self.muted_until is None:
            self.forward(packet.data, kept_flags(packet), channel)
        elif packet.flags & enet.PACKET_FLAG_RELIABLE:
            self.held_back.append((packet.data, kept_flags(packet), channel))

    def unmute_when_due(self):
        if self.muted_until is None or time.monotonic() < self.muted_until:
            return
        self.muted_until = None
        say("heard again, with", len(self.held_back), "messages held back")
        for held in self.held_back:
            self.forward(*held)
        self.held_back = []

    def begin(self, behaviour):
        kind, seconds = behaviour
        if kind == "mute":
            self.muted_until = time.monotonic() + seconds
            say("muted", seconds)
        else:
            self.slow = (time.monotonic(), seconds)
            say("slow from", self.tampering.count)

    def slowed(self, values):
        """The update of a slow device, or None to send it as it is. It has caught up once it claims all
        that the others hold."""
        update = move_update(values)
        since, pace = self.slow
        claim = int((time.monotonic() - since) / pace) - 1
        if update and 0 <= self.tampering.others <= claim:
            self.slow = None
            say("slow no more")
        if not update or claim >= update[0]:
            return None
        return self.tampering.claiming(values, claim) or DROP

    def forward(self, data, flags, channel):
        message = decode(data)
        if message:
            data = self.inspect_request(message) or data
        if data is not DROP:
            self.server.send(channel, enet.Packet(data, flags))

    def inspect_request(self, message):
        kind = message[0]
        if kind == HELLO and len(message) > 3:
            say("hello", repr(message[3]))
        elif kind == CREATE_OBJECT and len(message) == 3:
            self.objects.add(message[1])
            if message[2] == MOVE_TEMPLATE:
                self.streams.add(message[1])
                say("stream", message[1])
        elif kind == DESTROY_OBJECT and len(message) == 2:
            self.objects.discard(message[1])
            self.streams.discard(message[1])
        elif kind == UPDATE_OBJECT and len(message) == 3 and message[1] in self.streams:
            self.tampering.learn(message[2], own=True)
            values = self.slowed(message[2]) if self.slow else self.tampering.rewrite(message[2])
            if values is DROP:
                return DROP
            if values is not None:
                return encode(UPDATE_OBJECT, message[1], values)
        return None

    def create_silent(self, wanted):
        created = []
        while len(created) < wanted and len(self.objects) < OBJECTS_PER_PLAYER:
            serial = FIRST_SILENT_SERIAL + self.silent
            self.silent += 1
            self.objects.add(serial)
            self.server.send(0, enet.Packet(encode(CREATE_OBJECT, serial, MOVE_TEMPLATE),
                                            enet.PACKET_FLAG_RELIABLE))
            created.append(serial)
        say("silent streams", *created)

    # From the server to the device.

    def from_server(self, packet, channel):
        message = decode(packet.data)
        if message:
            self.inspect_notice(message)
        self.device.send(channel, enet.Packet(packet.data, kept_flags(packet)))

    def inspect_notice(self, message):
        kind = message[0]
        if kind == JOINED:
            say("joined", message[1][0])
            if self.tampering.next_join:
                self.begin(self.tampering.next_join)
                self.tampering.next_join = None
        elif kind == LEFT:
            say("removed")
            self.objects.clear()
            self.streams.clear()
        elif kind == SCENE_CHANGED:
            say("scene", message[1])
        elif kind == OBJECT_CREATED:
            self.templates[tuple(message[1])] = message[2]
        elif kind == OBJECT_DESTROYED:
            self.templates.pop(tuple(message[1]), None)
        elif kind == OBJECT_UPDATED and self.templates.get(tuple(message[1])) == MOVE_TEMPLATE:
            self.tampering.learn(message[2], own=False)

    def pump(self):
        self.unmute_when_due()
        event = self.host.service(0)
        while event is not None and event.type != enet.EVENT_TYPE_NONE:
            if event.type == enet.EVENT_TYPE_CONNECT:
                self.open = True
                for waiting in self.waiting:
                    self.forward(*waiting)
                self.waiting = []
            elif event.type == enet.EVENT_TYPE_DISCONNECT:
                if not self.closing:
                    say("server closed the connection")
                    self.device.disconnect_later()
                self.closed = True
            elif event.type == enet.EVENT_TYPE_RECEIVE and not self.closing:
                self.from_server(event.packet, event.channelID)
            event = self.host.check_events()

    def close(self):
        """Says goodbye to the server for the device once what it sent has arrived, as the device did to the
        proxy; the link is pumped until the server has answered."""
        if not self.closed and not self.closing:
            self.closing = True
            self.server.disconnect_later()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("--port", type=int, required=True, help="the server's")
    parser.add_argument("--seconds", type=float, default=1800, help="the longest it stays")
    arguments = parser.parse_args()

    listener = enet.Host(enet.Address(b"127.0.0.1", 0), 8, CHANNELS, 0, 0)
    say("listening", listener.address.port)
    tampering = Tampering()
    links = {}  # The device's peer id: its link.
    closing = []  # The links of devices that have gone, until the server has seen them go.
    latest = None
    orders = Orders()
    deadline = time.monotonic() + arguments.seconds
    while time.monotonic() < deadline and not orders.ended:
        event = listener.service(1)
        while event is not None and event.type != enet.EVENT_TYPE_NONE:
            key = event.peer.incomingPeerID
            if event.type == enet.EVENT_TYPE_CONNECT:
                say("device connected")
                links[key] = latest = Link(event.peer, arguments.port, tampering)
            elif event.type == enet.EVENT_TYPE_DISCONNECT and key in links:
                say("device disconnected")
                closing.append(links.pop(key))
                closing[-1].close()
            elif event.type == enet.EVENT_TYPE_RECEIVE and key in links:
                links[key].from_device(event.packet, event.channelID)
            event = listener.check_events()
        for link in list(links.values()) + closing:
            link.pump()
        closing = [link for link in closing if not link.closed]
        for order in orders.take():
            tampering.obey(order, latest if latest and not latest.closed else None)
    for link in list(links.values()) + closing:
        link.close()
        link.host.flush()
    say("done")


if __name__ == "__main__":
    main()
