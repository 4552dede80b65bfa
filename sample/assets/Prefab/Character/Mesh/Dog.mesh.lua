-- The body of the treasure dog.
return (require "boar").mesh(true)
