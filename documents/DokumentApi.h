// Export macro of the documents module Dokument. Everything is compiled with
// hidden visibility; classes and functions that other deliverables reach
// carry DOKUMENT_API.
#pragma once

#define DOKUMENT_API __attribute__((visibility("default")))
