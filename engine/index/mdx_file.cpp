#include "engine/index/mdx_file.h"

#include <cstring>

#include "engine/index/semaphore.h"
#include "engine/table/locking.h"
#include "engine/table/work_area.h"
#include "platform/file.h"
#include "platform/mapped_file.h"

namespace xb {
namespace {

int g_open_index_files = 0;

// Reading past the end of the file is not a platform failure but still no
// node: report it as the read error it is.
constexpr int kShortRead = 100;

}  // namespace

MdxFile::~MdxFile() = default;

platform::File& MdxFile::file() { return *area_->index_file; }

// The index layer is the only one that puts anything in area.index, and
// it only ever puts an MdxFile there (OpenIndex). Asked several times per
// step in tag order, a dynamic_cast there took a seventh of the step.
MdxFile* MdxOf(WorkArea& area) { return static_cast<MdxFile*>(area.index.get()); }

PathLevel* DescentPath::Find(int32_t block) {
  for (auto it = levels_.rbegin(); it != levels_.rend(); ++it)
    if (it->block == block) return &*it;
  return nullptr;
}

DescentPath& Path() {
  static DescentPath path;
  return path;
}

void IndexFileOpened() { ++g_open_index_files; }

void IndexFileClosed() {
  if (g_open_index_files > 0) --g_open_index_files;
  if (g_open_index_files == 0) {
    Path().Reset(nullptr);
    Path().levels().shrink_to_fit();
  }
}

std::string TagDescription(MdxFile& mdx, const IndexTag& tag) {
  return mdx.name() + " [tag: " + tag.name + "]";
}

namespace {

// A node's bytes from the file or from its mapping, which answer alike.
// `what` names the node in a message; it is asked only on failure, since a
// read in tag order comes here once per leaf.
template <typename Source, typename Describe>
Status ReadBlockFrom(Source& source, int32_t block, NodeBuffer& out, Describe what) {
  if (block < 4)
    return Status(254, "Invalid Node Number (" + std::to_string(block) + ") " + what());
  size_t got = 0;
  const int rc = source.ReadAt(static_cast<uint64_t>(block) * kMdxBlock, out, got);
  if (rc != 0) return Status(rc, "Error reading index file: " + what());
  if (got != out.size())
    return Status(kShortRead, "Error reading index file: " + what() + " (block " +
                                  std::to_string(block) + " is beyond the end of the file)");
  return Status::OK();
}

// The index file's mapping when reads may go through it (the table's
// switch decides for both files), else nullptr. A node read through the
// mapping is as current as a pread and costs no system call, so the node
// cache serves the plain path only.
platform::MappedFile* NodeMapping(MdxFile& mdx) {
  return mdx.area().dbf.mapped_reads ? mdx.file().Mapping() : nullptr;
}

}  // namespace

Status ReadBlock(platform::File& file, int32_t block, NodeBuffer& out, const std::string& what) {
  return ReadBlockFrom(file, block, out, [&] { return what; });
}

Status ReadNode(MdxFile& mdx, IndexTag& tag, int32_t block, NodeBuffer& out) {
  platform::MappedFile* mapping = NodeMapping(mdx);
  const NodeBuffer* cached = mapping != nullptr ? nullptr : mdx.nodes.Find(block);
  if (cached != nullptr) {
    out = *cached;
  } else {
    const auto what = [&] { return TagDescription(mdx, tag) + " [SeekAndRead]"; };
    Status s = mapping != nullptr ? ReadBlockFrom(*mapping, block, out, what) : ReadBlockFrom(mdx.file(), block, out, what);
    if (!s.ok()) return s;
    out[2] = out[3] = 0;
  }
  // Checked on every use: the cache is shared by the file's tags, whose
  // capacities differ, and a damaged pointer may lead into another tag.
  const NodeView view(out.data(), tag.entry_length);
  if (!view.CountValid(tag.max_keys))
    return Status(254, "Index file corrupted. " + TagDescription(mdx, tag) + " (node " +
                           std::to_string(block) + " holds " +
                           std::to_string(Get32(out.data())) + " keys) [SeekAndRead]");
  if (cached == nullptr && mapping == nullptr) mdx.nodes.Store(block, out, !view.is_leaf());
  return Status::OK();
}

Status SeekAndRead(MdxFile& mdx, IndexTag& tag, int32_t block, NodeBuffer& out) {
  if (PathLevel* level = Path().OwnedBy(&tag) ? Path().Find(block) : nullptr) {
    out = level->node;
    return Status::OK();
  }
  return ReadNode(mdx, tag, block, out);
}

Result<PathLevel*> PushPathLevel(MdxFile& mdx, IndexTag& tag, int32_t block) {
  auto& levels = Path().levels();
  if (levels.size() >= static_cast<size_t>(kMaxTreeDepth))
    return Status(254, "Index file corrupted. " + TagDescription(mdx, tag) + " (tree deeper than " +
                           std::to_string(kMaxTreeDepth) + " levels)");
  if (block == 0) return GetNode(mdx, tag, 0);  // the engine's message for block 0
  if (Path().Find(block) != nullptr)
    return Status(254, "Index file corrupted. " + TagDescription(mdx, tag) + " (node " +
                           std::to_string(block) + " lies below itself)");
  // Not on the path (checked above): from the mapping, the cache or the file.
  PathLevel& level = levels.emplace_back();
  if (Status s = ReadNode(mdx, tag, block, level.node); !s.ok()) {
    levels.pop_back();
    return s;
  }
  level.block = block;
  return &level;
}

Status SeekAndWrite(MdxFile& mdx, IndexTag& tag, int32_t block, NodeBuffer& buffer) {
  buffer[2] = buffer[3] = 0;
  if (PathLevel* level = Path().OwnedBy(&tag) ? Path().Find(block) : nullptr) level->node = buffer;
  if (block < 4) return Status(254, "Invalid Node Number (" + std::to_string(block) + ") [SeekAndWrite]");
  const int rc = mdx.file().WriteAt(static_cast<uint64_t>(block) * kMdxBlock, buffer);
  if (rc != 0) {
    // What reached the disk is not known: the next read goes there.
    mdx.nodes.Forget(block);
    return Status(rc, "Error writing index file: " + TagDescription(mdx, tag) + " [SeekAndWrite]");
  }
  if (NodeMapping(mdx) == nullptr) mdx.nodes.Store(block, buffer, !NodeView(buffer.data(), tag.entry_length).is_leaf());
  return Status::OK();
}

Status GetNode(MdxFile& mdx, IndexTag& tag, int32_t block) {
  if (block == 0)
    return Status(254, "Invalid Node Number (0) in DBF Area " + std::to_string(mdx.area().number) +
                           ", Order " + std::to_string(tag.tag_number) + " " +
                           TagDescription(mdx, tag) + " [GetNode]");
  if (block == kEndOfIndexBlock) {
    tag.node_block = kEndOfIndexBlock;
    tag.entry = 0;
    return Status::OK();
  }
  tag.entry = 0;
  Status s = SeekAndRead(mdx, tag, block, tag.node);
  tag.node_block = s.ok() ? block : 0;
  return s;
}

Status WriteAnchor(MdxFile& mdx, IndexTag& tag) {
  platform::File& file = mdx.file();
  // Another process may be reading the anchor; byte 0 of the index file
  // keeps its readers from seeing half of it.
  const bool shared = !mdx.area().exclusive;
  if (shared && LockRegion(true, file, 0, 1) != 0)
    return Status(33, "Could not lock index for writing anchor node " + TagDescription(mdx, tag));
  const int rc = file.WriteAt(static_cast<uint64_t>(tag.header_block) * kMdxBlock, tag.anchor);
  if (shared && LockRegion(false, file, 0, 1) != 0 && rc == 0)
    return Status(33, "Could not unlock index after writing anchor node " + TagDescription(mdx, tag));
  if (rc != 0)
    return Status(rc, "Error writing index file:  " + TagDescription(mdx, tag) + " [WriteAnchor]");
  tag.anchor_changed = false;
  return Status::OK();
}

Status ReadAnchorNodes(MdxFile& mdx) {
  for (int p = 1; p <= kMaxTags; ++p) {
    IndexTag* tag = mdx.positions[p].get();
    if (tag == nullptr) continue;
    size_t got = 0;
    const int rc = mdx.file().ReadAt(static_cast<uint64_t>(tag->header_block) * kMdxBlock,
                                     tag->anchor, got);
    if (rc != 0 || got != tag->anchor.size())
      return Status(rc != 0 ? rc : kShortRead,
                    "Error reading index file:  " + TagDescription(mdx, *tag) + " [ReadAnchorNodes]");
    tag->anchor_changed = false;
  }
  return Status::OK();
}

Status ApplyOtherChanges(MdxFile& mdx, bool* changed) {
  if (changed != nullptr) *changed = false;
  if (!IndexChangeCheck(mdx.area())) return Status::OK();
  if (changed != nullptr) *changed = true;
  Path().Reset(nullptr);
  mdx.nodes.Clear();
  RefreshRecordCount(mdx.area());
  return ReadAnchorNodes(mdx);
}

Status FlushIndexFile(MdxFile& mdx) {
  for (int p = 1; p <= kMaxTags; ++p) {
    IndexTag* tag = mdx.positions[p].get();
    if (tag != nullptr && tag->anchor_changed) {
      Status s = WriteAnchor(mdx, *tag);
      if (!s.ok()) return s;
    }
  }
  if (mdx.header_changed) {
    const int rc = mdx.file().WriteAt(0, mdx.header);
    if (rc != 0) return Status(rc, "Error writing index file:  " + mdx.name() + " [header]");
    mdx.header_changed = false;
  }
  return Status::OK();
}

}  // namespace xb
