// The runtime's dynamic values and arrays. An array is shared by reference:
// copying a Usual that holds one copies the reference, so two slots can hold
// one and the same array and an array can hold itself. Arrays are
// reference-counted: an array that holds itself is freed only after the
// cycle is broken (clear() one of its members).
#pragma once

#include "rt/dates.h"

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

namespace rt {

class Array;
using ArrayRef = std::shared_ptr<Array>;

// A reference to an object of any class, shared and never duplicated.
class ObjectRef {
public:
    ObjectRef() = default;
    template<typename T>
    ObjectRef(std::shared_ptr<T> object)
        : m_object(std::move(object))
        , m_type(m_object ? &typeid(T) : nullptr)
    { }

    // The object when it was stored as a T; null otherwise.
    template<typename T> std::shared_ptr<T> as() const
    {
        if (!m_type || *m_type != typeid(T))
            return nullptr;
        return std::static_pointer_cast<T>(m_object);
    }
    const void* get() const { return m_object.get(); }
    explicit operator bool() const { return m_object != nullptr; }
    bool operator==(const ObjectRef& other) const { return m_object == other.m_object; }

private:
    std::shared_ptr<void> m_object;
    const std::type_info* m_type = nullptr;
};

class Usual;

// A code block: a function of the runtime's values that gives one value,
// evaluated with its arguments (the runtime's Eval). Shared like an object:
// copying a Usual that holds one copies the reference.
class CodeBlock {
public:
    using Function = std::function<Usual(const std::vector<Usual>&)>;

    CodeBlock() = default;
    explicit CodeBlock(Function function);

    explicit operator bool() const { return m_function != nullptr; }
    // The block's value for the arguments; nil for an empty block.
    Usual Eval(const std::vector<Usual>& arguments) const;
    Usual Eval() const;
    // Blocks compare by identity.
    bool operator==(const CodeBlock& other) const { return m_function == other.m_function; }

private:
    std::shared_ptr<const Function> m_function;
};

class Usual {
public:
    enum class Type { Nil, Number, Logic, Text, Date, Array, Object, Block };

    Usual() = default;
    template<typename T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) Usual(T number)
        : m_value(static_cast<double>(number))
    { }
    Usual(bool logic)
        : m_value(logic)
    { }
    Usual(std::string text)
        : m_value(std::move(text))
    { }
    Usual(const char* text)
        : m_value(std::string(text))
    { }
    Usual(rt::Date date)
        : m_value(date)
    { }
    Usual(ArrayRef array)
        : m_value(std::move(array))
    { }
    Usual(ObjectRef object)
        : m_value(std::move(object))
    { }
    Usual(CodeBlock block)
        : m_value(std::move(block))
    { }

    Type type() const { return static_cast<Type>(m_value.index()); }
    bool isNil() const { return type() == Type::Nil; }
    bool isNumber() const { return type() == Type::Number; }
    bool isLogic() const { return type() == Type::Logic; }
    bool isText() const { return type() == Type::Text; }
    bool isDate() const { return type() == Type::Date; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }
    bool isBlock() const { return type() == Type::Block; }

    // The value, or the type's empty value (0, FALSE, "", the empty date,
    // a null reference) when the Usual holds another type.
    double number() const { return get<double>(); }
    bool logic() const { return get<bool>(); }
    const std::string& text() const;
    rt::Date date() const { return get<rt::Date>(); }
    ArrayRef array() const { return get<ArrayRef>(); }
    ObjectRef object() const { return get<ObjectRef>(); }
    CodeBlock block() const { return get<CodeBlock>(); }
    // The array held, or null: for loops over many rows, without taking a
    // share of the array as array() does.
    const Array* arrayIf() const
    {
        const ArrayRef* array = std::get_if<ArrayRef>(&m_value);
        return array ? array->get() : nullptr;
    }

    // Values compare by value; arrays, objects and blocks by identity.
    bool operator==(const Usual& other) const { return m_value == other.m_value; }

private:
    template<typename T> T get() const
    {
        const T* value = std::get_if<T>(&m_value);
        return value ? *value : T();
    }

    std::variant<std::monostate, double, bool, std::string, rt::Date, ArrayRef, ObjectRef, CodeBlock> m_value;
};

class Array {
public:
    Array() = default;
    explicit Array(std::size_t length)
        : m_items(length)
    { }
    Array(std::initializer_list<Usual> items)
        : m_items(items)
    { }
    Array(const Array&) = default;
    Array(Array&&) = default;
    Array& operator=(const Array&) = default;
    Array& operator=(Array&&) = default;
    // Frees nested arrays one after another, never one inside the other, so
    // that nesting of any depth cannot overflow the stack.
    ~Array();

    // A new shared array of `length` nil elements, or of the given elements.
    static ArrayRef make(std::size_t length = 0) { return std::make_shared<Array>(length); }
    static ArrayRef of(std::initializer_list<Usual> items) { return std::make_shared<Array>(items); }

    std::size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    // Indexes start at 0 here; the runtime's element n (counted from 1) is [n - 1].
    Usual& operator[](std::size_t index) { return m_items[index]; }
    const Usual& operator[](std::size_t index) const { return m_items[index]; }
    void push_back(Usual value) { m_items.push_back(std::move(value)); }
    void resize(std::size_t length) { m_items.resize(length); }
    void clear() { m_items.clear(); }

    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<Usual> m_items;
};

} // namespace rt
