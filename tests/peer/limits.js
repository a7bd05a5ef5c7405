// The limits of kestova-server, tried on the real socket.io client library and on bare sockets: a burst of
// connections all get in; sockets that never finish their request, and a socket.io connection that falls silent, are
// closed; a packet that swells, or a text beyond its bound, is refused with a status; a packet sent again is carried
// out once; and with every connection that its file limit allows held open, the server still saves.
//
//     node limits.js path/to/kestova-server
//
// It starts the server on free loopback ports with data folders of its own, and ends with status 0 when every check
// held.
'use strict';
const assert = require('assert');
const crypto = require('crypto');
const fs = require('fs');
const net = require('net');
const os = require('os');
const path = require('path');
const { startServer, runTest } = require('./server_program');
const { RUMMY, packText, unpack, sign, login, connect, packetOf, ask, send } = require('./stock_wire');

// As docs/local-server.md states them.
const HANDSHAKE_SECONDS = 10;
const MOST_REQUEST_BYTES = 64 << 10;
const LONGEST_LANGUAGE = 16;
const RESERVED_FILES = 256;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const guest = () => 'limits-' + crypto.randomBytes(6).toString('hex');
const port = (address) => Number(new URL(address).port);

async function loggedIn(address) {
  const socket = await connect(address);
  const id = guest();
  const reply = await ask(socket, 'requestLogin', login(id));
  assert.strictEqual(reply.responseStatus, 'SUCCESS', 'the login');
  return { socket, player: unpack(reply.responsePlayerData) };
}

// Bare sockets that say nothing, or only the start of a request. Resolves with each one's end: 'closed' by the server,
// or 'refused' at once.
function bareSockets(address, count, say = '') {
  return Array.from({ length: count }, () => {
    const socket = net.connect(port(address), '127.0.0.1');
    const ended = new Promise((resolve) => {
      socket.once('connect', () => socket.write(say));
      socket.once('error', () => resolve({ socket, end: 'refused' }));
      socket.once('close', () => resolve({ socket, end: 'closed' }));
    });
    return { socket, ended };
  });
}

async function burstOfConnections(address) {
  const count = 500;
  const results = await Promise.allSettled(Array.from({ length: count }, () => connect(address)));
  const opened = results.filter((result) => result.status === 'fulfilled');
  for (const result of opened) result.value.close();
  assert.strictEqual(opened.length, count, `of ${count} socket.io connections opened at once, ${opened.length} got in`);
  console.log(`${count} socket.io connections opened at once`);
}

async function handshakesInTime(address) {
  const start = Date.now();
  const idle = [...bareSockets(address, 40), ...bareSockets(address, 10, 'GET /discover HTTP/1.1\r\nHost: x')];
  const ends = await Promise.race([
    Promise.all(idle.map((each) => each.ended)),
    sleep((HANDSHAKE_SECONDS + 10) * 1000).then(() => null),
  ]);
  for (const each of idle) each.socket.destroy();
  assert.ok(ends, `sockets that never finish their request are still open after ${HANDSHAKE_SECONDS + 10} s`);
  const seconds = (Date.now() - start) / 1000;
  assert.ok(seconds >= HANDSHAKE_SECONDS - 1, `closed after ${seconds} s, before their time`);
  console.log(`${idle.length} unfinished requests closed after ${seconds.toFixed(1)} s`);
}

async function swellingAndLongTexts(address) {
  const { socket } = await loggedIn(address);
  try {
    // A record of zeros deflates to a thousandth of its size.
    const swelling = { requestID: crypto.randomUUID(), requestMessageData: packText('0'.repeat(8 << 20)) };
    swelling.requestSignature = sign(socket.io.engine.id, swelling.requestMessageData);
    let reply = await send(socket, 'requestMessage', swelling);
    assert.strictEqual(reply.responseStatus, 'ERR_INPUT_TOO_LONG', 'a packet that swells to 8 MiB');

    const large = { _class: RUMMY + 'RequestSetCardDisplay', requestPlayerCardDisplay: 'x'.repeat(MOST_REQUEST_BYTES) };
    reply = await ask(socket, 'requestMessage', large);
    assert.strictEqual(reply.responseStatus, 'ERR_INPUT_TOO_LONG', 'a request larger than any of the game');

    const forged = { ...swelling, requestSignature: '0'.repeat(40) };
    reply = await send(socket, 'requestMessage', forged);
    assert.strictEqual(reply.responseStatus, 'ERR_AUTHENTICATION_FAILED', 'a forged packet that would swell');

    reply = await ask(socket, 'requestLogin', login(guest(), { language: 'x'.repeat(LONGEST_LANGUAGE + 1) }));
    assert.strictEqual(reply.responseStatus, 'ERR_INPUT_TOO_LONG', 'a language beyond its bound');
    console.log('a swelling packet, a long request and a long language refused');
  } finally {
    socket.close();
  }
}

async function replayedOnce(address) {
  const { socket, player } = await loggedIn(address);
  try {
    const exchange = { _class: RUMMY + 'RequestExchangeCurrency', requestExchangeID: 'GEMS_FOR_CHIPS_1' };
    const replies = await send(socket, 'requestMessage', packetOf(socket, exchange), 3);
    for (const reply of replies) {
      assert.strictEqual(reply.responseStatus, 'SUCCESS', 'a repeated exchange');
      assert.strictEqual(reply.responseID, replies[0].responseID, 'a repeat gets the first answer');
    }
    const data = await ask(socket, 'requestMessage', { _class: RUMMY + 'RequestPlayerGameData' });
    const gems = data.responsePlayer.playerGems;
    assert.strictEqual(gems, player.playerGems - 20, 'an exchange sent three times is paid once');
    console.log('an exchange sent three times was carried out once');
  } finally {
    socket.close();
  }
}

// Under a file limit of 512 the server holds 512 - 256 connections; the rest are turned away, and saving goes on.
async function savingWithEveryFileTaken(program) {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'kestova-server-'));
  const { server, address } = startServer('/bin/sh', data, [], ['-c', 'ulimit -n 512 && exec "$0" "$@"', program]);
  try {
    const root = await address;
    const { socket, player } = await loggedIn(root);
    const held = bareSockets(root, 600);
    await sleep(1500);
    const name = 'Held' + crypto.randomBytes(3).toString('hex');
    const reply = await ask(socket, 'requestMessage', { _class: RUMMY + 'RequestSetName', requestPlayerName: name });
    assert.strictEqual(reply.responseStatus, 'SUCCESS', 'a rename while the connections are full');
    const saved = fs.readFileSync(path.join(data, 'accounts', player._id + '.json'), 'utf8');
    assert.ok(saved.includes(name), 'the rename reached the disk');

    const ends = await Promise.all(held.map((each) => each.ended));
    const turnedAway = ends.filter((each) => each.end === 'refused' || each.end === 'closed').length;
    assert.strictEqual(turnedAway, held.length, 'every bare socket ends');
    const again = await connect(root);
    again.close();
    const kept = 512 - RESERVED_FILES;
    console.log(`600 bare sockets under a limit of 512 files, ${kept} held: the server saved, and let a newcomer in`);
    socket.close();
  } finally {
    server.removeAllListeners('exit');
    server.kill();
    fs.rmSync(data, { recursive: true, force: true });
  }
}

async function main() {
  const program = process.argv[2];
  if (!program) throw new Error('usage: node limits.js path/to/kestova-server');
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'kestova-server-'));
  const { server, address } = startServer(program, data);
  try {
    const root = await address;
    await burstOfConnections(root);
    await swellingAndLongTexts(root);
    await replayedOnce(root);
    await handshakesInTime(root);
  } finally {
    server.removeAllListeners('exit');
    server.kill();
    fs.rmSync(data, { recursive: true, force: true });
  }
  await savingWithEveryFileTaken(program);
}

runTest(main);
