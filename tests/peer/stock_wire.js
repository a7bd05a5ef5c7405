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

// The long-polling start is not offered: the game's servers speak only the WebSocket transport.
function connect(address) {
  const socket = io(address, { transports: ['websocket'], reconnection: false, forceNew: true, timeout: 10000 });
  return new Promise((resolve, reject) => {
    socket.once('connect', () => resolve(socket));
    socket.once('connect_error', reject);
  });
}

// Sends a request on its event, with a fresh id over any that it holds, and waits for the reply that carries that id.
function ask(socket, event, request, { signature } = {}) {
  const requestID = crypto.randomUUID();
  const requestMessageData = pack({ ...request, requestID });
  const requestSignature = signature ?? sign(socket.io.engine.id, requestMessageData);
  const packet = { requestID, requestMessageData, requestSignature };
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`no reply to ${request._class}`)), 10000);
    const hear = (text) => {
      const reply = unpack(unpack(text).responseMessageData);
      if (reply.requestID !== requestID) return;
      clearTimeout(timer);
      socket.off('responseLogin', hear).off('responseMessage', hear);
      resolve(reply);
    };
    socket.on('responseLogin', hear).on('responseMessage', hear);
    socket.emit(event, pack(packet));
  });
}

module.exports = { digest, pack, unpack, sign, connect, ask };
