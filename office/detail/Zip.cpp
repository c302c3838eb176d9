/*
 * Writes workbook packages as plain ZIP archives and reads them back through libzip. ZipWriter
 * collects whole parts with add(), then finish() deflates them with libdeflate, concurrently for
 * large parts. It writes local headers, data, the central directory and its end record itself,
 * with one fixed timestamp, so equal input gives equal bytes. ZipReader opens the archive over the
 * caller's byte array and indexes part names once. read() then inflates one part at a time under
 * per-package, per-part and cumulative size limits. Failures are thrown as WorkbookError.
 */
#include "office/detail/Zip.h"

#include "office/Xlsx.h"

#include <libdeflate.h>
#include <zip.h>

#include <cstdint>
#include <future>
#include <memory>

namespace office::detail {

namespace {
// Appends libzip's description of err to the message when err is given.
[[noreturn]] void Fail(const std::string& what, zip_error_t* err = nullptr)
{
    std::string msg = what;
    if (err)
        msg += ": " + std::string(zip_error_strerror(err));
    throw WorkbookError(msg);
}
}  // namespace

void ZipWriter::add(std::string name, std::string data, bool compress)
{
    // Nothing is packed here: the name and data are moved in and kept until finish().
    entries_.push_back({std::move(name), std::move(data), compress});
}

namespace {

// ZIP fields are little-endian, so Put16(out, 0x1234) appends 34 12. Put32 writes the low half
// first.
void Put16(std::string& out, unsigned v)
{
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

void Put32(std::string& out, std::uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// Every entry bears the same fixed time (2020-01-01 00:00): the same model
// gives the same bytes.
constexpr unsigned kDosTime = 0;
constexpr unsigned kDosDate = (40u << 9) | (1u << 5) | 1u;
// General-purpose flag bit 11 marks entry names as UTF-8.
constexpr unsigned kUtf8Names = 0x0800;

struct Packed {
    std::string data;
    std::uint32_t crc = 0;
    bool deflated = false;
};

// Level 6 packs XML a fifth smaller than the fastest level, and libdeflate
// does it in about the time zlib needs at its fastest.
Packed Pack(const std::string& data, bool compress)
{
    Packed p;
    // The CRC covers the unpacked bytes, as ZIP requires, whichever form is stored.
    p.crc = libdeflate_crc32(0, data.data(), data.size());
    if (!compress || data.empty()) {
        p.data = data;
        return p;
    }
    std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor*)> c(libdeflate_alloc_compressor(6),
                                                                                libdeflate_free_compressor);
    if (!c)
        throw WorkbookError("cannot pack the workbook: out of memory");
    // Sizing the output to the compression bound gives the single compress call room for any
    // result.
    p.data.resize(libdeflate_deflate_compress_bound(c.get(), data.size()));
    const std::size_t n = libdeflate_deflate_compress(c.get(), data.data(), data.size(), p.data.data(), p.data.size());
    // Deflate that saves nothing is dropped, so a stored entry's packed and unpacked sizes are
    // equal.
    if (n == 0 || n >= data.size()) {
        p.data = data;  // incompressible: stored as it is
        return p;
    }
    p.data.resize(n);
    p.deflated = true;
    return p;
}

}  // namespace

QByteArray ZipWriter::finish() const
{
    // The entry counts in the end record are 16-bit fields, and no ZIP64 records are written.
    if (entries_.size() >= 0xFFFF)
        throw WorkbookError("the workbook has too many parts");
    // Parts are independent: the large ones are packed side by side.
    std::vector<std::future<Packed>> jobs;
    jobs.reserve(entries_.size());
    // Only compressed parts over 64 KiB get their own thread; the rest run deferred on this thread
    // inside get(). Each lambda refers into entries_, which finish() leaves untouched because it
    // is const.
    for (const Entry& e : entries_)
        jobs.push_back(std::async(e.compress && e.data.size() > 64 * 1024 ? std::launch::async : std::launch::deferred,
                                  [&e] { return Pack(e.data, e.compress); }));
    std::string out, directory;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        // Results are taken in add() order, so parts appear in the archive in that order.
        const Packed p = jobs[i].get();
        // Keeps every offset and size inside the 32-bit fields, with room for this entry's local
        // header. The 16-bit name length field limits names to 0xFFFF bytes.
        if (out.size() + p.data.size() + e.name.size() + 64 > 0xFFFFFFF0u || e.name.size() > 0xFFFF)
            throw WorkbookError("the workbook is too large to be packed");
        // The offset of this local header is recorded in the entry's central directory record.
        const auto offset = static_cast<std::uint32_t>(out.size());
        const unsigned method = p.deflated ? 8 : 0;
        // The local header and the central record share most fields. Their order is fixed by the
        // ZIP format, and any change makes the archive unreadable.
        auto header = [&](std::string& h, bool central) {
            Put32(h, central ? 0x02014b50u : 0x04034b50u);
            if (central)
                Put16(h, 20);  // made by: version 2.0
            Put16(h, 20);      // needed: version 2.0
            Put16(h, kUtf8Names);
            Put16(h, method);
            Put16(h, kDosTime);
            Put16(h, kDosDate);
            Put32(h, p.crc);
            Put32(h, static_cast<std::uint32_t>(p.data.size()));
            Put32(h, static_cast<std::uint32_t>(e.data.size()));
            Put16(h, static_cast<unsigned>(e.name.size()));
            Put16(h, 0);  // no extra field
            if (central) {
                Put16(h, 0);  // no comment
                Put16(h, 0);  // disk 0
                Put16(h, 0);  // internal attributes
                Put32(h, 0);  // external attributes
                Put32(h, offset);
            }
            h += e.name;
        };
        header(out, false);
        out += p.data;
        header(directory, true);
    }
    // The end record holds its signature, this disk and the directory's disk (both 0), the entry
    // count on this disk and in total, the directory's size and offset, and a zero comment length.
    const auto directoryOffset = static_cast<std::uint32_t>(out.size());
    out += directory;
    Put32(out, 0x06054b50u);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, static_cast<unsigned>(entries_.size()));
    Put16(out, static_cast<unsigned>(entries_.size()));
    Put32(out, static_cast<std::uint32_t>(directory.size()));
    Put32(out, directoryOffset);
    Put16(out, 0);  // no comment
    return QByteArray(out.data(), static_cast<qsizetype>(out.size()));
}

ZipReader::ZipReader(const QByteArray& package) : data_(package)
{
    // The byte array is kept in data_ because libzip reads its buffer directly and, with freep 0,
    // never owns it. The buffer must live as long as zip_.
    if (data_.size() > kMaxPackageBytes)
        throw WorkbookError("the file is too large to be a workbook");
    // ZIP records start with "PK", and 22 bytes is the smallest end-of-central-directory record,
    // so shorter input cannot be an archive.
    if (data_.size() < 22 || !data_.startsWith("PK"))
        throw WorkbookError("the file is not a workbook package");
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* src = zip_source_buffer_create(data_.constData(), static_cast<zip_uint64_t>(data_.size()), 0, &err);
    if (!src)
        Fail("cannot read the package", &err);
    // ZIP_CHECKCONS asks libzip to check the archive's consistency on open. On failure the source
    // is still the caller's, so it is freed here.
    zip_ = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &err);
    if (!zip_) {
        zip_source_free(src);
        Fail("the file is not a readable workbook package", &err);
    }
    const zip_int64_t n = zip_get_num_entries(zip_, 0);
    // A negative count means libzip failed. The archive is closed before throwing, since a
    // constructor that throws runs no destructor.
    if (n < 0 || n > kMaxParts) {
        zip_discard(zip_);
        zip_ = nullptr;
        throw WorkbookError("the package has too many parts");
    }
    for (zip_int64_t i = 0; i < n; ++i) {
        // Entries whose name libzip cannot return are left out of the index.
        const char* name = zip_get_name(zip_, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (name)
            index_.emplace(name, i);
    }
}

ZipReader::~ZipReader()
{
    if (zip_)
        zip_discard(zip_);
}

std::vector<std::string> ZipReader::names() const
{
    std::vector<std::string> out;
    out.reserve(index_.size());
    for (const auto& [name, index] : index_)
        out.push_back(name);
    return out;
}

bool ZipReader::contains(const std::string& name) const
{
    return index_.count(name) != 0;
}

QByteArray ZipReader::read(const std::string& name)
{
    auto it = index_.find(name);
    if (it == index_.end())
        throw WorkbookError("the package has no part " + name);
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(zip_, static_cast<zip_uint64_t>(it->second), 0, &st) < 0 || !(st.valid & ZIP_STAT_SIZE))
        throw WorkbookError("the part " + name + " is damaged");
    // Checked before inflating: the declared size must fit kMaxPartBytes and, added to everything
    // already read through this reader, stay within kMaxTotalUnpackedBytes.
    if (st.size > static_cast<zip_uint64_t>(kMaxPartBytes) ||
        unpacked_ + static_cast<long long>(st.size) > kMaxTotalUnpackedBytes)
        throw WorkbookError("the part " + name + " is too large");
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> f(zip_fopen_index(zip_, static_cast<zip_uint64_t>(it->second), 0),
                                                        zip_fclose);
    if (!f)
        throw WorkbookError("the part " + name + " cannot be opened: " + zip_strerror(zip_));
    // Read one byte more than announced: a part that inflates beyond its
    // declared size is refused instead of trusted.
    QByteArray out;
    out.resize(static_cast<qsizetype>(st.size) + 1);
    zip_int64_t total = 0;
    // For example, a part declaring 100 bytes gets a 101-byte buffer. If it inflates to 101, total
    // is 101, not 100, and the part is refused. A part that ends short fails the same check.
    while (total < static_cast<zip_int64_t>(out.size())) {
        zip_int64_t got = zip_fread(f.get(), out.data() + total, static_cast<zip_uint64_t>(out.size() - total));
        if (got < 0)
            throw WorkbookError("the part " + name + " is damaged");
        // zip_fread returns 0 at the end of the part's data.
        if (got == 0)
            break;
        total += got;
    }
    if (total != static_cast<zip_int64_t>(st.size))
        throw WorkbookError("the part " + name + " is damaged");
    out.resize(static_cast<qsizetype>(total));
    // The bytes count toward the cumulative budget, so reading the same part twice counts it
    // twice.
    unpacked_ += total;
    return out;
}

}  // namespace office::detail
