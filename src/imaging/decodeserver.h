#pragma once

#include "imaging/decodeprotocol.h"

#include <cstdint>

// The descriptor on which a decoder worker finds its socket.
constexpr int DecoderWorkerSocket = 3;
// How long a worker may take to start and say it is ready.
constexpr std::chrono::seconds DecoderStartLimit{60};
// A worker's address space: room for the largest picture a decode may give and its decoder's copies,
// so that a bomb which slips past the pixel limit ends in a refused allocation instead of swapping.
constexpr int64_t DecoderMemoryLimit = int64_t(3) << 30;

// What the worker answers to one job on the file open as descriptor.
TDecodeAnswer AnswerDecodeJob(const TDecodeJob& job, int descriptor);

// The decoder worker's loop: says it is ready with an empty message, then takes one job after another
// from the socket, each with the file's open descriptor, decodes it and answers. Returns when the other
// side closes the socket.
void ServeDecodeJobs(int socket);

// The fork server's loop (the process the program starts): each request carries a new worker's socket;
// the server forks a worker for it and answers with the worker's process id. Returns true in each worker,
// whose socket is then on DecoderWorkerSocket, and false in the server once the program closes the
// control socket.
bool ServeWorkerRequests(int control);
