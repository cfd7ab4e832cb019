/*
 * Runs the parsed lines of a source and hands each finished file to `emit`. Interpreter walks the
 * lines recursively, and a Context, copied and changed on the way down, tells each line where its
 * nodes, tracks and variables go. Nodes collect in a Draft and blocks beside it until the lines
 * under `file` are done; then the draft is finished, the timeline laid out and the result encoded,
 * in that order. A kit is compiled beforehand and lends its prefabs and constants to the sources.
 */
#include "tools/content/nodes/Compiler.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "tools/content/nodes/Animation.h"
#include "tools/content/nodes/Expression.h"
#include "tools/content/nodes/Mistake.h"
#include "tools/content/nodes/Module.h"
#include "tools/content/nodes/Properties.h"
#include "tools/content/nodes/Writer.h"

namespace content::nodes {
namespace {

constexpr int kMaxCallDepth = 50;
constexpr int kMaxRange = 100'000;

using Arguments = std::vector<Argument>;

// The file being made.
struct Output {
    Draft draft;
    // A deque, because a Context points at the block it fills, and adding at the end leaves the
    // others in place.
    std::deque<Block> blocks;
};

// One call of a prefab.
struct Call {
    // Tells apart the nodes of different calls when a path is looked up. The outermost lines have
    // 0, and calls count from 1.
    int id = 0;
    int depth = 0;
    std::string trail;  // The lines that led here, for messages.
    // Set once the prefab's lines reach `slot`; the lines under the call then add their nodes
    // there.
    DraftNode* slot = nullptr;
};

// What surrounds a line.
struct Context {
    const ParsedSource* source;
    const Module* module;
    // Shared by nested lines: a `let` under a node, an `if` or a `for` still holds after it. Only
    // a file or a prefab call opens a new scope.
    Scope* scope;
    engine::Random* random;
    Call* call;
    // Null outside a file, where no node or block can be made.
    Output* output = nullptr;
    DraftNode* parent = nullptr;   // New nodes go here.
    DraftNode* subject = nullptr;  // Tracks without a target move this. It differs from the parent only in a slot.
    Block* block = nullptr;

    Context under(DraftNode& node) const {
        Context inner = *this;
        inner.parent = inner.subject = &node;
        return inner;
    }
    Value valueOf(const Word& word) const { return substitute(word, *scope, *random); }
    DraftNode& find(const Argument& path) const { return output->draft.find(path.value.text(), call->id); }
};

// The name alone decides the numbers, so a file comes out the same whichever files are made before
// it. Within a file all lines draw from one sequence, prefabs included, so a new draw shifts those
// after it.
engine::Random randomFor(std::string_view name) {
    uint64_t seed = 0;
    for (const unsigned char c : name) seed = engine::Random(seed + c).next();
    return engine::Random(seed);
}

Blame blameFor(const Line& line, const Context& context) {
    // The trail is copied because a track's blame may be used only at layout, when the Call it
    // came from is gone. The source is held by pointer and has to live until then.
    return [source = context.source, number = line.number, trail = context.call->trail](const std::string& reason) {
        return SourceError(source->path, number, reason + trail);
    };
}

// A bare word that comes to nothing is left out, so that {lit ? "additive" : ""} works.
Arguments evaluateWords(std::span<const Word> words, const Context& context) {
    Arguments arguments;
    for (const Word& word : words) {
        Argument argument{word.key, context.valueOf(word)};
        if (!word.key.empty() || argument.value.isQuoted() || !argument.value.text().empty()) {
            arguments.push_back(std::move(argument));
        }
    }
    return arguments;
}

// A word with a key does not count as first, so `file size=3` fails for lack of a name.
Argument takeFirst(Arguments& arguments, std::string_view what) {
    if (arguments.empty() || !arguments.front().key.empty()) throw Mistake("expected {}", what);
    Argument first = std::move(arguments.front());
    arguments.erase(arguments.begin());
    return first;
}

void expectNoMore(const Arguments& arguments) {
    if (!arguments.empty()) throw Mistake("unexpected '{}'", arguments.front().value.text());
}

void expectNoChildren(const Line& line) {
    if (!line.children.empty()) throw Mistake("nothing can be indented under this line");
}

// A first word that starts with a capital is the node's name.
void markName(Arguments& arguments) {
    if (arguments.empty()) return;
    const std::string word = arguments.front().bareWord();
    // With a key, the word is no longer a keyless value that could fill a prefab's parameter by
    // position.
    if (isIdentifier(word) && std::isupper(static_cast<unsigned char>(word.front()))) arguments.front().key = "name";
}

// "2..5" is a range, and anything else one item; but a list that stands alone gives its items.
Value::List itemsOf(std::span<const Word> words, const Context& context) {
    Value::List items;
    for (const Word& word : words) {
        const Value value = context.valueOf(word);
        const std::string text = value.text();
        const size_t dots = value.isQuoted() ? std::string::npos : text.find("..");
        if (dots != std::string::npos) {
            // Both ends belong to the range: `2..4 9` gives 2, 3, 4 and 9, while `5..2` gives
            // nothing. The dots are looked for after substitution, so either end can be an
            // expression.
            const int last = Value(text.substr(dots + 2)).rounded(-kMaxRange, kMaxRange);
            for (int i = Value(text.substr(0, dots)).rounded(-kMaxRange, kMaxRange); i <= last; ++i)
                items.emplace_back(i);
        } else if (words.size() == 1) {
            // Beside other words, a list stays a single item.
            return value.list();
        } else {
            items.push_back(value);
        }
    }
    return items;
}

// Returns its own argument, so the result must not outlive the string passed in.
const std::string& variableName(const std::string& word) {
    if (!isIdentifier(word)) throw Mistake("'{}' cannot be the name of a value", word);
    return word;
}

void runLet(const Line& line, const Context& context) {
    const std::span<const Word> words = line.words;
    if (words.size() < 4 || words[2].text != "=") throw Mistake("expected 'let name = value'");
    expectNoChildren(line);
    const auto values = words.subspan(3);
    context.scope->set(variableName(words[1].text),
                       values.size() == 1 ? context.valueOf(values[0]) : Value(itemsOf(values, context)));
}

// Gives the prefab's parameters their values in `inner`'s scope, and returns the arguments that are for its first node.
Arguments bindParameters(const Prefab& prefab, const Arguments& arguments, const Context& inner) {
    // Values given by key are set first, and the keyless ones then fill the parameters still open,
    // in order. For parameters `size color=red`, both `5 blue` and `color=blue 5` give size 5 and
    // color blue, and `5` alone leaves red.
    const std::span<const Word> parameters = prefab.parameters();
    const auto nameOf = [](const Word& parameter) { return parameter.key.empty() ? parameter.text : parameter.key; };
    const auto isParameter = [&](const std::string& name) { return std::ranges::count(parameters, name, nameOf) > 0; };

    Arguments properties;
    std::deque<Value> keyless;
    for (const Argument& argument : arguments) {
        if (isParameter(argument.key)) {
            inner.scope->set(argument.key, argument.value);
        } else if (isParameter(argument.bareWord())) {
            // A parameter's bare name works as a switch that turns it on.
            inner.scope->set(argument.bareWord(), 1);
        } else if (!argument.key.empty() || isFlag(argument.bareWord())) {
            properties.push_back(argument);
        } else {
            keyless.push_back(argument.value);
        }
    }
    for (const Word& parameter : parameters) {
        const std::string name = nameOf(parameter);
        if (inner.scope->hasOwn(name)) continue;
        if (keyless.empty() && parameter.key.empty()) throw Mistake("'{}' needs its {}", prefab.name(), name);
        // A default is evaluated in the prefab's own scope, so it can use the parameters before
        // it.
        inner.scope->set(name, keyless.empty() ? inner.valueOf(parameter) : keyless.front());
        if (!keyless.empty()) keyless.pop_front();
    }
    if (!keyless.empty()) throw Mistake("'{}' has no parameter for '{}'", prefab.name(), keyless.front().text());
    return properties;
}

// Runs the lines of one source from top to bottom.
class Interpreter {
public:
    explicit Interpreter(const Emit& emit) : emit_(emit) {}

    void run(std::span<const Line> lines, const Context& context) {
        // Each list of lines has its own chain, so an `else` pairs only with an `if` at its own
        // depth, with no other line between them.
        Chain chain = Chain::None;
        for (const Line& line : lines) {
            try {
                if (line.keyword() == "if" || line.keyword() == "else") {
                    runBranch(line, context, chain);
                } else {
                    chain = Chain::None;
                    runLine(line, context);
                }
            } catch (const Mistake& mistake) {
                // The innermost run catches a Mistake first, so the message names the deepest line
                // at fault. One thrown while a file is laid out gets the line of its `file`.
                throw blameFor(line, context)(mistake.what());
            }
        }
    }

private:
    // What the `if` and `else if` lines just above have come to.
    enum class Chain { None, Open, Taken };

    void runBranch(const Line& line, const Context& context, Chain& chain) {
        std::string_view condition = line.tail;
        // For `else if n > 2` the tail is `if n > 2`, so only a bare `else` has an empty one.
        const bool isLast = line.keyword() == "else" && condition.empty();
        if (line.keyword() == "if") {
            chain = Chain::Open;
        } else if (chain == Chain::None) {
            throw Mistake("'else' follows no 'if'");
        } else if (!isLast) {
            if (line.words[1].text != "if") throw Mistake("expected 'else' or 'else if'");
            condition.remove_prefix(line.words[1].text.size());
        }
        // Once a branch is taken, later conditions are not even evaluated, so they draw no random
        // numbers and raise no errors.
        if (chain == Chain::Open && (isLast || evaluate(condition, *context.scope, *context.random).isTrue())) {
            chain = Chain::Taken;
            run(line.children, context);
        }
        // A second `else` then follows no `if`, and fails.
        if (isLast) chain = Chain::None;
    }

    void runLine(const Line& line, const Context& context) {
        const std::string_view keyword = line.keyword();
        // These three go by the word as written, before any substitution, because they evaluate
        // their own words or, for a prefab, none yet.
        if (keyword == "let") return runLet(line, context);
        if (keyword == "for") return runFor(line, context);
        if (keyword == "prefab") {
            // Definitions were gathered when the source was added to its module, so there is
            // nothing to run here.
            if (!context.module->defines(line)) throw Mistake("a prefab is defined at the top of its source");
            return;
        }

        Arguments arguments = evaluateWords(line.words, context);
        if (arguments.empty()) throw Mistake("the line comes to nothing");
        const std::string head = arguments.front().bareWord();
        const Prefab* const prefab = context.module->findPrefab(head);
        // In a block, a track property wins over a prefab of the same name. Other prefabs are
        // called as usual, and their lines add to the same block.
        if (context.block && (!prefab || isTrackProperty(head))) return addToBlock(line, std::move(arguments), context);

        takeFirst(arguments, "a kind of node or a prefab");
        // Prefabs come before the built-in words, so one named like a kind of node replaces it.
        if (prefab) return callPrefab(*prefab, line, std::move(arguments), context);
        if (head == "file") return makeFile(line, std::move(arguments), context);
        if (!context.output) throw Mistake("expected 'file', 'prefab' or 'let', not '{}'", head);
        if (head == "clip" || head == "always") return openBlock(line, head == "clip", std::move(arguments), context);
        if (head == "with") return reopenNode(line, std::move(arguments), context);
        if (head == "slot") return addSlot(line, arguments, context);
        if (const auto kind = findKind(head)) return addNode(*kind, line, std::move(arguments), context);
        throw Mistake("unknown prefab or kind of node '{}'", head);
    }

    void runFor(const Line& line, const Context& context) {
        const std::span<const Word> words = line.words;
        const auto in = std::ranges::find(words, "in", &Word::text);
        std::string written;
        // Joined before splitting, so spaces around the comma do not matter.
        for (const Word& word : std::span(words.begin() + 1, in)) written += word.text;
        const Value::List names = Value(written).list();
        if (in == words.end() || names.size() > 2) throw Mistake("expected 'for name in values'");

        double counter = 0;
        // The items are worked out once, before the first pass, so the body cannot change them.
        // `for i, x in 5..7` runs with i at 0, 1, 2 and x at 5, 6, 7.
        for (const Value& item : itemsOf({in + 1, words.end()}, context)) {
            if (names.size() == 2) context.scope->set(variableName(names.front().text()), counter++);
            context.scope->set(variableName(names.back().text()), item);
            run(line.children, context);
        }
    }

    void makeFile(const Line& line, Arguments arguments, const Context& context) {
        if (context.output) throw Mistake("a file cannot stand in another; use 'instance'");
        const std::string name = takeFirst(arguments, "the file's name").value.text();
        if (!name.ends_with(".csb")) throw Mistake("the name '{}' does not end in .csb", name);
        // Counts across the whole source, so a prefab or loop that makes files has to vary their
        // names.
        if (!made_.insert(name).second) throw Mistake("'{}' is made twice", name);

        Output output;
        Scope scope(context.scope);
        engine::Random random = randomFor(name);
        Context inner = context.under(output.draft.root());
        inner.output = &output;
        inner.scope = &scope;
        inner.random = &random;
        setProperties(output.draft, output.draft.root().data, arguments);
        run(line.children, inner);

        // The layout needs the indices of finished nodes, and the blocks still point into the
        // draft, so `output` has to stay alive until it is done.
        format::File file = output.draft.finish();
        layOutTimeline(output.blocks, file);
        emit_(name, encode(std::move(file)));
    }

    void addNode(format::Kind kind, const Line& line, Arguments arguments, const Context& context) {
        DraftNode& node = context.output->draft.add(*context.parent, context.call->id);
        node.data.kind = kind;
        markName(arguments);
        describeNode(context.output->draft, node.data, std::move(arguments));
        run(line.children, context.under(node));
    }

    // Lines under `with` run as if they stood under the node itself: new nodes become its
    // children, and tracks without a target move it.
    void reopenNode(const Line& line, Arguments arguments, const Context& context) {
        DraftNode& node = context.find(takeFirst(arguments, "a node's name"));
        setProperties(context.output->draft, node.data, arguments);
        run(line.children, context.under(node));
    }

    void addSlot(const Line& line, const Arguments& arguments, const Context& context) {
        expectNoMore(arguments);
        expectNoChildren(line);
        Call& call = *context.call;
        // The slot belongs to the call whose lines are running. One written under a call to
        // another prefab is therefore the caller's own.
        if (call.depth == 0 || call.slot) throw Mistake("only a prefab has a slot, and only one");
        call.slot = &context.output->draft.add(*context.parent, call.id);
        call.slot->isSlot = true;
    }

    void callPrefab(const Prefab& prefab, const Line& line, Arguments arguments, const Context& context) {
        if (context.call->depth >= kMaxCallDepth) throw Mistake("'{}' calls itself without end", prefab.name());
        // The newest call comes first in the trail, followed by the calls that led to it.
        Call call{++calls_, context.call->depth + 1,
                  fmt::format("\n    in '{}', called at {}:{}{}", prefab.name(), context.source->path.string(),
                              line.number, context.call->trail)};
        // The prefab sees its home module's constants and its parameters, but not the caller's
        // variables.
        Scope scope(&prefab.home->constants);
        Context inner = context;
        inner.source = prefab.source;
        inner.module = prefab.home;
        inner.scope = &scope;
        inner.call = &call;

        // Outside a file or inside a block there is no node to name, so a capitalized word stays
        // an ordinary value.
        if (context.output && !context.block) markName(arguments);
        const Arguments properties = bindParameters(prefab, arguments, inner);
        const size_t nodesBefore = context.output ? context.output->draft.size() : 0;
        run(prefab.definition->children, inner);

        Context forChildren = context;
        if (DraftNode* const first = context.output ? context.output->draft.firstSince(nodesBefore) : nullptr) {
            // Applied after the prefab's lines have run, so the caller has the last word on its
            // first node.
            setProperties(context.output->draft, first->data, properties);
            // Lines under the call belong to the caller: they keep its scope, module and call id,
            // and only the place for nodes and tracks changes.
            forChildren = context.under(*first);
        } else if (!properties.empty()) {
            const Argument& stray = properties.front();
            throw Mistake("'{}' makes no node to take {}={}", prefab.name(), stray.key, stray.value.text());
        }
        // Only the parent moves to the slot. The subject stays the prefab's first node, so a track
        // under the call moves the whole prefab.
        if (call.slot) forChildren.parent = call.slot;
        // A prefab that makes a file has written it by now.
        if (!context.output) expectNoChildren(line);
        run(line.children, forChildren);
    }

    void openBlock(const Line& line, bool isClip, Arguments arguments, const Context& context) {
        Context inner = context;
        Block& block = context.output->blocks.emplace_back();
        inner.block = &block;
        // An `always` block keeps the empty clip name, which is how isLoop knows it. Blocks that
        // repeat a clip's name, under whatever node, are merged at layout.
        if (isClip) block.clip = context.output->draft.intern(takeFirst(arguments, "the clip's name").value.text());
        if (!arguments.empty()) block.length = takeFirst(arguments, "a length").value.rounded(0, format::kMaxFrames);
        expectNoMore(arguments);
        run(line.children, inner);
    }

    void addToBlock(const Line& line, Arguments arguments, const Context& context) {
        expectNoChildren(line);
        Draft& draft = context.output->draft;
        const std::string head = arguments.front().bareWord();
        if (head == "event") {
            if (context.block->isLoop()) throw Mistake("only a clip has events");
            if (arguments.size() != 3) throw Mistake("expected 'event frame name'");
            context.block->events.push_back({Moment::parse(arguments[1].value.text()),
                                             draft.intern(arguments[2].value.text()), blameFor(line, context)});
            return;
        }
        const DraftNode& target =
            isTrackProperty(head) ? *context.subject : context.find(takeFirst(arguments, "a node or a property"));
        for (DraftTrack& track : parseTracks(draft, target, arguments)) {
            // The pointer to the target is used until layout, so nodes must keep their addresses
            // while the draft grows.
            context.block->tracks.push_back({std::move(track), &target, blameFor(line, context)});
        }
    }

    const Emit& emit_;
    std::set<std::string> made_;
    int calls_ = 0;
};

// The module's constants serve as the outermost scope, so a `let` at the top of a source is
// visible to the prefabs defined there, once it has run.
void runLines(std::span<const Line> lines, const ParsedSource& source, Module& module, const Emit& emit) {
    Call outermost;
    engine::Random random = randomFor(source.path.filename().string());
    Interpreter(emit).run(lines, {&source, &module, &module.constants, &random, &outermost});
}

}  // namespace

std::shared_ptr<const Module> compileKit(std::span<const Source> sources) {
    const auto kit = std::make_shared<Module>(nullptr);
    // Remembers which source set a name first. Setting it again in that source is fine, but two
    // sources with one name would make the result depend on their order.
    std::map<std::string, const ParsedSource*> owners;
    for (const Source& source : sources) {
        const ParsedSource& parsed = kit->add(source);
        std::vector<Line> constants;
        for (const Line& line : parsed.lines) {
            if (line.keyword() != "let" || line.words.size() < 2) continue;
            const std::string& name = line.words[1].text;
            const ParsedSource* const owner = owners.try_emplace(name, &parsed).first->second;
            if (owner != &parsed) {
                throw SourceError(parsed.path, line.number,
                                  fmt::format("{} sets '{}' too", owner->path.string(), name));
            }
            constants.push_back(line);
        }
        // Only `let` lines run here, and they never make a file, so the empty `emit` is not
        // called. A constant can use those of the sources before it.
        runLines(constants, parsed, *kit, {});
    }
    return kit;
}

void compile(const Source& source, const Module* kit, const Emit& emit) {
    Module module(kit);
    const ParsedSource& parsed = module.add(source);
    runLines(parsed.lines, parsed, module, emit);
}

}  // namespace content::nodes
