// The C interface. Keeps the library's settings, the last error text, the
// texts handed out, and the file selected for coordtrans4.
#include "grid_transformer.h"
#include "header_text.h"
#include "ntv2_source.h"
#include "number_text.h"
#include "sondrik.h"
#include "validity_writer.h"

#include <exception>
#include <memory>
#include <new>
#include <optional>

namespace sondrik {

namespace {

constexpr const char* kVersion = "1.0.0";

// Coordinate system and datum codes of coordtrans4.
constexpr int16_t kGeographicDegrees = 6;
constexpr int16_t kSourceDatum = 208;
constexpr int16_t kTargetDatum = 209;

struct LibraryState {
    Language language = Language::English;
    bool eventLoop = false;
    EventPump::Hook hook = nullptr;
    bool polyValid = false;
    std::unique_ptr<GridTransformer> selected;

    // The last failure, written as text in the language of its time only when
    // geterrorcode asks: a caller that tests many points does not pay for
    // texts it never reads. A failure at a point refers to the selected
    // file's name; every call that changes the selection ends in ok() or
    // fail(), which replace the failure first.
    std::optional<Error> failure;
    Language failureLanguage = Language::English;
    // Texts handed out; each stays valid until its function is called again.
    std::string errorText;
    std::string errorOut;
    std::string versionOut;
    std::string disclaimerOut;
    std::string headerOut;
    std::string gridHeaderOut;
};

// At namespace scope: every call reaches it without the check a
// function-local static costs. Nothing calls the library while static
// objects are made, and GCC initialises it at compile time.
LibraryState libraryState;

LibraryState& state()
{
    return libraryState;
}

EventPump pump()
{
    return state().eventLoop ? EventPump(state().hook) : EventPump();
}

int32_t fail(const Error& error)
{
    LibraryState& library = state();
    library.errorText.clear();
    library.failure = error;
    library.failureLanguage = library.language;
    return 0;
}

int32_t ok(LibraryState& library)
{
    library.errorText.clear();
    library.failure.reset();
    return 1;
}

int32_t ok()
{
    return ok(state());
}

int32_t handOut(std::string& slot, std::string text, char** out)
{
    if (!out)
        return fail(makeError(MessageId::MissingBuffer));
    slot = std::move(text);
    *out = slot.data();
    return ok();
}

std::optional<Error> checkReserved(int64_t value, const char* name)
{
    if (value != 0)
        return makeError(MessageId::ReservedNotZero, {name, integer(value)});
    return std::nullopt;
}

// The file checked from its headers: the calls that describe a file read
// its nodes only where they need them.
Result<Ntv2Source> openNtv2(const char* path)
{
    if (!path || !*path)
        return makeError(MessageId::MissingPath);
    return Ntv2Source::open(path);
}

// Turns anything thrown inside a call into a failure with its text: the
// caller may not be C++ at all, and an exception must never reach it. The
// text itself needs memory; without any, the text stays empty.
int32_t failWithoutThrowing(MessageId id, const char* detail) noexcept
{
    try {
        return fail(detail ? makeError(id, {detail}) : makeError(id));
    } catch (...) {
        state().errorText.clear();
        state().failure.reset();
        return 0;
    }
}

template<typename Body> int32_t guarded(Body&& body) noexcept
{
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return failWithoutThrowing(MessageId::OutOfMemory, nullptr);
    } catch (const std::exception& exception) {
        return failWithoutThrowing(MessageId::InternalError, exception.what());
    } catch (...) {
        return failWithoutThrowing(MessageId::InternalError, "unknown exception");
    }
}

} // namespace

} // namespace sondrik

using namespace sondrik;

extern "C" {

int32_t setdllinit(void)
{
    return guarded([&]() -> int32_t {
        LibraryState& library = state();
        // A failure at a point names the file about to go.
        library.failure.reset();
        library.selected.reset();
        library.polyValid = false;
        library.eventLoop = false;
        return ok();
    });
}

int32_t setmultithreading(int32_t)
{
    return guarded([&]() -> int32_t {
        return ok(); // every call runs in the caller's thread
    });
}

int32_t setstaticuse(int32_t)
{
    return guarded([&]() -> int32_t { return ok(); });
}

int32_t setstringallocate(int32_t)
{
    return guarded([&]() -> int32_t {
        return ok(); // texts are always owned by the library
    });
}

int32_t setlanguage(int16_t language)
{
    return guarded([&]() -> int32_t {
        state().language = language == int16_t(Language::German) ? Language::German : Language::English;
        return ok();
    });
}

int32_t seteventloop(int32_t on)
{
    return guarded([&]() -> int32_t {
        state().eventLoop = on != 0;
        return ok();
    });
}

int32_t seteventhook(void (*hook)(void))
{
    return guarded([&]() -> int32_t {
        state().hook = hook;
        return ok();
    });
}

int32_t geterrorcode(char** text)
{
    return guarded([&]() -> int32_t {
        LibraryState& library = state();
        if (!text)
            return 0;
        if (library.failure) {
            library.errorText
                = formatMessage(library.failureLanguage, library.failure->id, library.failure->arguments());
            library.failure.reset();
        }
        library.errorOut = library.errorText;
        *text = library.errorOut.data();
        return 1;
    });
}

int32_t getdllversion(char** text)
{
    return guarded([&]() -> int32_t {
        return handOut(
            state().versionOut, formatMessage(state().language, MessageId::Version, {kVersion}), text);
    });
}

int32_t getdisclaimer(char** text)
{
    return guarded([&]() -> int32_t {
        return handOut(
            state().disclaimerOut, formatMessage(state().language, MessageId::Disclaimer, {kVersion}), text);
    });
}

int32_t getntvheader(const char* path, int32_t reserved, char** text)
{
    return guarded([&]() -> int32_t {
        if (auto error = checkReserved(reserved, "2"))
            return fail(*error);
        auto source = openNtv2(path);
        if (!source)
            return fail(source.error());
        return handOut(state().headerOut, overviewHeaderText(source.value().file(), state().language), text);
    });
}

int32_t getntvgridheader(const char* path, int32_t reserved, int16_t subGrid, char** text)
{
    return guarded([&]() -> int32_t {
        if (auto error = checkReserved(reserved, "2"))
            return fail(*error);
        auto source = openNtv2(path);
        if (!source)
            return fail(source.error());
        const Ntv2Source& nodes = source.value();
        const NodeReader read
            = [&nodes](uint64_t offset, std::span<uint8_t> into) { return nodes.read(offset, into); };
        EventPump events = pump();
        auto header = subGridHeaderText(nodes.file(), read, subGrid, state().language, events);
        if (!header)
            return fail(header.error());
        return handOut(state().gridHeaderOut, header.release(), text);
    });
}

int32_t getntvgridcount(const char* path, int32_t reserved, int16_t* count)
{
    return guarded([&]() -> int32_t {
        if (auto error = checkReserved(reserved, "2"))
            return fail(*error);
        if (!count)
            return fail(makeError(MessageId::MissingBuffer));
        auto source = openNtv2(path);
        if (!source)
            return fail(source.error());
        *count = int16_t(source.value().file().subGrids().size()); // NUM_FILE is at most 32767
        return ok();
    });
}

int32_t getntvgridarray(const char* path, int32_t reserved, int16_t subGrid, double* records, double* extent,
    int32_t reserved2, int16_t capacity, int16_t* delivered)
{
    return guarded([&]() -> int32_t {
        if (auto error = checkReserved(reserved, "2"))
            return fail(*error);
        if (auto error = checkReserved(reserved2, "6"))
            return fail(*error);
        if (!extent || !delivered || (capacity > 0 && !records))
            return fail(makeError(MessageId::MissingBuffer));
        auto source = openNtv2(path);
        if (!source)
            return fail(source.error());
        const auto& grids = source.value().file().subGrids();
        if (subGrid < 0 || size_t(subGrid) > grids.size())
            return fail(makeError(
                MessageId::NoSuchSubGrid, {path, integer(int64_t(grids.size())), integer(subGrid)}));

        // Degrees, longitudes positive east: east = -E_LONG, west = -W_LONG.
        double south = grids[0].south, north = grids[0].north, east = grids[0].east, west = grids[0].west;
        for (const SubGrid& grid : grids) {
            south = std::min(south, grid.south);
            north = std::max(north, grid.north);
            east = std::min(east, grid.east);
            west = std::max(west, grid.west);
        }
        extent[0] = south / 3600.0;
        extent[1] = north / 3600.0;
        extent[2] = -east / 3600.0;
        extent[3] = -west / 3600.0;

        const size_t first = subGrid == 0 ? 0 : size_t(subGrid - 1);
        const size_t end = subGrid == 0 ? grids.size() : first + 1;
        int16_t count = 0;
        for (size_t g = first; g < end && count < capacity; ++g, ++count) {
            const SubGrid& grid = grids[g];
            double* record = records + size_t(count) * 6;
            record[0] = grid.south / 3600.0;
            record[1] = grid.north / 3600.0;
            record[2] = -grid.east / 3600.0;
            record[3] = -grid.west / 3600.0;
            record[4] = grid.latInc / 3600.0;
            record[5] = grid.lonInc / 3600.0;
        }
        *delivered = count;
        return ok();
    });
}

int32_t convntvbin2polyvalid(const char* input, const char* output, const char* shapefile, int16_t polyTyp)
{
    return guarded([&]() -> int32_t {
        if (!input || !output || !shapefile)
            return fail(makeError(MessageId::MissingPath));
        EventPump events = pump();
        const Status status = convertToPolyValid(input, output, shapefile, polyTyp, events);
        if (!status)
            return fail(status.error());
        return ok();
    });
}

int32_t setntvbinaryfile(const char* path)
{
    return guarded([&]() -> int32_t {
        LibraryState& library = state();
        // A failure at a point names the file about to go.
        library.failure.reset();
        library.selected.reset();
        if (!path || !*path)
            return ok(); // the selection is ended
        auto file = Ntv2File::read(path);
        if (!file)
            return fail(file.error());
        library.selected = std::make_unique<GridTransformer>(file.release());
        return ok();
    });
}

int32_t setntvpolyvalid(int32_t on)
{
    return guarded([&]() -> int32_t {
        state().polyValid = on != 0;
        return ok();
    });
}

int32_t coordtrans4(double x, double y, int16_t systemIn, int16_t datumIn, double* xOut, double* yOut,
    int16_t systemOut, int16_t datumOut, int16_t height)
{
    return guarded([&]() -> int32_t {
        LibraryState& library = state();
        if (!xOut || !yOut)
            return fail(makeError(MessageId::MissingBuffer));
        const bool geographic = systemIn == kGeographicDegrees && systemOut == kGeographicDegrees;
        const bool forward = geographic && datumIn == kSourceDatum && datumOut == kTargetDatum;
        const bool inverse = geographic && datumIn == kTargetDatum && datumOut == kSourceDatum;
        if (!forward && !inverse)
            return fail(makeError(MessageId::BadSystems,
                {integer(systemIn), integer(datumIn), integer(systemOut), integer(datumOut)}));
        if (height != 0)
            return fail(makeError(MessageId::HeightNotSupported, {integer(height)}));
        if (!library.selected)
            return fail(makeError(MessageId::NoFileSelected));

        GridTransformer& transformer = *library.selected;
        const GridTransformer::Answer answer = forward ? transformer.forwardPoint(x, y, library.polyValid)
                                                       : transformer.inversePoint(x, y, library.polyValid);
        if (answer.outcome != GridTransformer::Outcome::Done)
            return fail(transformer.failure(answer));
        *xOut = answer.point.lon;
        *yOut = answer.point.lat;
        return ok(library);
    });
}

} // extern "C"
