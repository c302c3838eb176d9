#include "office/detail/Zip.h"

#include "office/Xlsx.h"

#include <zip.h>

#include <memory>

namespace office::detail {

namespace {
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
    entries_.push_back({std::move(name), std::move(data), compress});
}

QByteArray ZipWriter::finish() const
{
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* src = zip_source_buffer_create(nullptr, 0, 0, &err);
    if (!src)
        Fail("cannot create the package buffer", &err);
    zip_t* za = zip_open_from_source(src, ZIP_TRUNCATE, &err);
    if (!za) {
        zip_source_free(src);
        Fail("cannot create the package", &err);
    }
    zip_source_keep(src);
    for (const Entry& e : entries_) {
        zip_source_t* s = zip_source_buffer(za, e.data.data(), static_cast<zip_uint64_t>(e.data.size()), 0);
        if (!s) {
            zip_discard(za);
            zip_source_free(src);
            Fail("cannot add " + e.name + " to the package");
        }
        zip_int64_t idx = zip_file_add(za, e.name.c_str(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (idx < 0) {
            zip_source_free(s);
            zip_discard(za);
            zip_source_free(src);
            Fail("cannot add " + e.name + " to the package");
        }
        // Fast deflate: the parts are XML that packs well even at level 1.
        zip_set_file_compression(za, static_cast<zip_uint64_t>(idx), e.compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE,
                                 e.compress ? 1 : 0);
        zip_file_set_mtime(za, static_cast<zip_uint64_t>(idx), 1577836800, 0);  // fixed: same model, same bytes
    }
    if (zip_close(za) < 0) {
        std::string msg = zip_strerror(za);
        zip_discard(za);
        zip_source_free(src);
        throw WorkbookError("cannot finish the package: " + msg);
    }
    QByteArray out;
    if (zip_source_open(src) < 0) {
        zip_source_free(src);
        Fail("cannot read the finished package");
    }
    zip_source_seek(src, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(src);
    zip_source_seek(src, 0, SEEK_SET);
    out.resize(static_cast<qsizetype>(size));
    zip_int64_t got = zip_source_read(src, out.data(), static_cast<zip_uint64_t>(size));
    zip_source_close(src);
    zip_source_free(src);
    if (got != size)
        Fail("cannot read the finished package");
    return out;
}

ZipReader::ZipReader(const QByteArray& package) : data_(package)
{
    if (data_.size() > kMaxPackageBytes)
        throw WorkbookError("the file is too large to be a workbook");
    if (data_.size() < 22 || !data_.startsWith("PK"))
        throw WorkbookError("the file is not a workbook package");
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* src = zip_source_buffer_create(data_.constData(), static_cast<zip_uint64_t>(data_.size()), 0, &err);
    if (!src)
        Fail("cannot read the package", &err);
    zip_ = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &err);
    if (!zip_) {
        zip_source_free(src);
        Fail("the file is not a readable workbook package", &err);
    }
    const zip_int64_t n = zip_get_num_entries(zip_, 0);
    if (n < 0 || n > kMaxParts) {
        zip_discard(zip_);
        zip_ = nullptr;
        throw WorkbookError("the package has too many parts");
    }
    for (zip_int64_t i = 0; i < n; ++i) {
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
    while (total < static_cast<zip_int64_t>(out.size())) {
        zip_int64_t got = zip_fread(f.get(), out.data() + total, static_cast<zip_uint64_t>(out.size() - total));
        if (got < 0)
            throw WorkbookError("the part " + name + " is damaged");
        if (got == 0)
            break;
        total += got;
    }
    if (total != static_cast<zip_int64_t>(st.size))
        throw WorkbookError("the part " + name + " is damaged");
    out.resize(static_cast<qsizetype>(total));
    unpacked_ += total;
    return out;
}

}  // namespace office::detail
