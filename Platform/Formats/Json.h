#pragma once
// JSON: values and objects (JsonValue.h, JsonObject.h), the reader and the
// writers (JsonSerializer.h), the writer without a tree (JsonWriter.h).

#include "Formats/JsonObject.h"
#include "Formats/JsonSerializer.h"
#include "Formats/JsonValue.h"
#include "Formats/JsonWriter.h"
