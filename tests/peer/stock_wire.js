// The game's wire on the real socket.io client library: records packed with Node's own zlib, requests signed with
// its crypto, and a connection over the WebSocket transport alone, as the game makes it.
'use strict';
const crypto = require('crypto');
const zlib = require('zlib');
const io = (() => {
  try {
    return require('socket.io-client');
  } catch (error) {
    throw new Error('socket.io-client is not installed in tests/peer: run scripts/setup');
  }
})();

const digest = (algorithm, text) => crypto.createHash(algorithm).update(text).digest('hex');
const packText = (text) => JSON.stringify(zlib.deflateSync(text).toString('base64'));
const pack = (record) => packText(JSON.stringify(record));
const unpack = (text) => JSON.parse(zlib.inflateSync(Buffer.from(JSON.parse(text), 'base64')));
const sign = (socketId, data) => {
  const text = socketId + data;
  return digest('sha1', text + digest('md5', text));
};

const CORE = 'com.zdn.game.model.request.';
const RUMMY = 'com.zdn.rummy.game.model.request.';

// A guest's login, as the game makes it.
const login = (guestId, { token = digest('sha1', guestId), language = 'en' } = {}) => ({
  _class: CORE + 'RequestLogin',
  requestLoginPlatform: 'GUEST',
  requestLoginUserID: guestId,
  requestLoginAccessToken: token,
  requestDevicePlatform: 'LINUX',
  requestDeviceID: guestId,
  requestInstallerName: '',
  requestLoginData: pack({ _class: RUMMY + 'RequestLoginData', requestLanguage: language }),
});

// The long-polling start is not offered: the game's servers speak only the WebSocket transport.
function connect(address) {
  const socket = io(address, { transports: ['websocket'], reconnection: false, forceNew: true, timeout: 10000 });
  return new Promise((resolve, reject) => {
    socket.once('connect', () => resolve(socket));
    socket.once('connect_error', reject);
  });
}

// The packet of a request with a fresh id over any that it holds, signed for the socket unless a signature is given.
function packetOf(socket, request, { signature } = {}) {
  const requestID = crypto.randomUUID();
  const requestMessageData = pack({ ...request, requestID });
  const requestSignature = signature ?? sign(socket.io.engine.id, requestMessageData);
  return { requestID, requestMessageData, requestSignature };
}

// Sends a request on its event, with a fresh id, and waits for the reply that carries that id.
function ask(socket, event, request, options = {}) {
  return send(socket, event, packetOf(socket, request, options));
}

// Sends the packet as it stands, as often as asked, and waits for as many replies that carry its id.
function send(socket, event, packet, times = 1) {
  const { requestID } = packet;
  const replies = [];
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`no reply to ${unpack(packet.requestMessageData)._class}`)), 10000);
    const hear = (text) => {
      const reply = unpack(unpack(text).responseMessageData);
      if (reply.requestID !== requestID || replies.push(reply) < times) return;
      clearTimeout(timer);
      socket.off('responseLogin', hear).off('responseMessage', hear);
      resolve(times === 1 ? reply : replies);
    };
    socket.on('responseLogin', hear).on('responseMessage', hear);
    for (let time = 0; time < times; ++time) socket.emit(event, pack(packet));
  });
}

module.exports = { CORE, RUMMY, digest, pack, packText, unpack, sign, login, connect, packetOf, ask, send };
