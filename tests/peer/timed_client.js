// Times requests on the real socket.io client library, against a server that answers them (server.js): from packing
// a record and signing it, through the reply, to the reply's record read back. It shares no code with the game: it
// packs and signs with Node's own zlib and crypto.
//
//     node timed_client.js ADDRESS WARM_UP COUNT PACKED_RECORD
//
// Each request is the packed record with a fresh id, sent as a `requestMessage`. It prints the times in
// milliseconds, one a line.
'use strict';
const { unpack, ask, connect } = require('./stock_wire');

// The time from making the request to reading its reply, in milliseconds.
async function timedAsk(socket, record) {
  const start = process.hrtime.bigint();
  await ask(socket, 'requestMessage', record);
  return Number(process.hrtime.bigint() - start) / 1e6;
}

async function main() {
  const [address, warmUp, count, packed] = process.argv.slice(2);
  if (!packed) throw new Error('usage: node timed_client.js ADDRESS WARM_UP COUNT PACKED_RECORD');
  const record = unpack(packed);
  const socket = await connect(address);
  try {
    for (let i = 0; i < Number(warmUp); ++i) await timedAsk(socket, record);
    const times = [];
    for (let i = 0; i < Number(count); ++i) times.push(await timedAsk(socket, record));
    console.log(times.join('\n'));
  } finally {
    socket.close();
  }
}

main().catch((error) => {
  console.error(error.message);
  process.exit(1);
});
