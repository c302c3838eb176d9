#pragma once
// The workbook package: written by our own small writer (parts deflated with
// libdeflate), read through libzip with bounds on every size.

#include <QByteArray>

#include <map>
#include <string>
#include <vector>

struct zip;

namespace office::detail {

// Builds a package in memory. Entries keep their order.
class ZipWriter {
public:
    void add(std::string name, std::string data, bool compress = true);
    void add(std::string name, const QByteArray& data, bool compress = true)
    {
        add(std::move(name), data.toStdString(), compress);
    }
    // The finished package. Throws WorkbookError.
    QByteArray finish() const;

private:
    struct Entry {
        std::string name;
        std::string data;
        bool compress;
    };
    std::vector<Entry> entries_;
};

// Reads a package from memory with caps on entry count and sizes, so that a
// hostile package cannot exhaust memory. Throws WorkbookError.
class ZipReader {
public:
    explicit ZipReader(const QByteArray& package);
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    bool contains(const std::string& name) const;
    // The names of all entries, in the order of their names.
    std::vector<std::string> names() const;
    // The entry's bytes; throws when it is missing, too big or damaged.
    QByteArray read(const std::string& name);

private:
    ::zip* zip_ = nullptr;
    QByteArray data_;
    std::map<std::string, long long> index_;
    long long unpacked_ = 0;
};

}  // namespace office::detail
